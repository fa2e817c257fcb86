#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace Quadrel::Tools {

class GameTester;

/// The developer overlay's looks (see `DeveloperOverlay.qml`) over the game's screens: a corner button that opens
/// the tester panel, the panels' buttons, the message and feedback boxes, and the build label.
class DeveloperOverlay final : public Platform::Component
{
public:
    explicit DeveloperOverlay(std::shared_ptr<GameTester> tester);
    ~DeveloperOverlay() override;

    GameTester& Tester() const { return *_tester; }
    /// Runs the operation of a row of the panel list, as a press on it would.
    void PressEntry(int entry);

protected:
    void Awake() override;

private:
    QQuickItem* Root() const;
    QQuickItem* Part(const char* field) const;
    std::string TextOf(const char* field) const;
    void Refresh();

    std::shared_ptr<GameTester> _tester;
    /// What each row of the list runs; headers run nothing.
    std::vector<std::function<void()>> _entries;
    Runtime::Subscriptions _testerChanges;
};

/// Puts the developer overlay over the running game, once the game's composition root is up. Only a host started
/// with the developer switch calls it.
Runtime::Task<> StartDeveloperOverlay();

/// The overlay with its panel open over an empty scene, with the standard panels on a locator that holds nothing,
/// for screenshots. It lives until the scene ends.
Runtime::Task<> ShowDeveloperPanel(bool feedbackBox);

} // namespace Quadrel::Tools

#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <string>

namespace Corvane::Ads {
class UserContext;
}

namespace Corvane::Ads::DebugMenu {

/// Two labels with the ids that the ads manager knows the player by.
class ZuvaPlayerIdManager final : public Platform::Component
{
public:
    ZuvaPlayerIdManager(QQuickItem* playerIdText, QQuickItem* anonymousVyidText);

    /// "N/A" for an empty or blank player id, else the id after "18:".
    static std::string PlayerIdSetByGame(const UserContext* userContext);
    static void SetLabelText(QQuickItem* label, const std::string& text);

protected:
    void Awake() override;

private:
    QPointer<QQuickItem> _playerIdText;
    QPointer<QQuickItem> _anonymousVyidText;
};

} // namespace Corvane::Ads::DebugMenu

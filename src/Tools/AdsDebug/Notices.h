#pragma once

#include "Packages/CorvaneAds/Engine/Commons.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Geometry.h"
#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <deque>
#include <memory>
#include <string>

namespace Corvane::Ads {
class UserContext;
}

namespace Corvane::Ads::DebugMenu {

/// The menu's constants and switches, with the two ways its panels report an ad event: a toast or a dialog.
struct Commons : Corvane::Ads::Commons
{
    /// A toast shows for 3 seconds; a dialog waits for its OK.
    static void ShowDebugUI(DebugUIType kind, const std::string& message);
    /// How events meant for test automation are shown: a dialog while `ShowAutomationDialog` is set.
    static DebugUIType GetAutomationUIType();
};

/// The menu's toast banner: messages queue and show one after another, each for its own time; the banner hides
/// after the last. One per menu.
class UIToastManager final : public Platform::Component
{
public:
    struct ToastMessage
    {
        std::string Message;
        Runtime::TimeSpan Shown;
    };

    UIToastManager(QQuickItem* panel, QQuickItem* messageLabel);

    /// The known manager, or the first in the scene, or none.
    static UIToastManager* Instance();

    /// Queues the message; true when this call started showing the queue.
    bool Toast(const std::string& message, Runtime::TimeSpan shown);
    /// There is no editor here: always false, so that the caller goes on.
    static bool ShowToastIfEditor(const std::string& message, Runtime::TimeSpan shown);

    bool IsToasting() const { return _isToasting; }
    std::size_t Queued() const { return _messages.size(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Routine ShowQueue();

    QPointer<QQuickItem> _panel;
    QPointer<QQuickItem> _messageLabel;
    bool _isToasting = false;
    std::deque<ToastMessage> _messages;
};

/// The menu's message dialog: messages queue and are read one OK at a time. One per menu.
class UIDialogManager final : public Platform::Component
{
public:
    UIDialogManager(QQuickItem* panel, QQuickItem* messageLabel, QQuickItem* okButton);

    static UIDialogManager* Instance();

    /// Queues the message and shows it at once unless a message is up and this one waits for its OK. Always false.
    bool ShowDialog(const std::string& message, bool isDismissible);
    static bool ShowDialogIfEditor(const std::string& message, Runtime::TimeSpan shown);
    void DismissDialog();
    void OkButtonClicked() { ShowNextMessage(); }

    bool IsShowing() const { return _isShowing; }
    std::size_t Queued() const { return _messages.size(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowNextMessage();
    void SetShown(bool shown) const;

    QPointer<QQuickItem> _panel;
    QPointer<QQuickItem> _messageLabel;
    QPointer<QQuickItem> _okButton;
    bool _isShowing = false;
    std::deque<std::string> _messages;
};

/// One entry of a list of the menu: its key (or index) and label; a press raises `OnCellSelected` with the cell.
class ZuvaCell final : public Runtime::Object
{
public:
    ZuvaCell(std::string id, std::string primaryLabel) : Id(std::move(id)), PrimaryLabel(std::move(primaryLabel)) {}

    void OnCellSelectionButtonPushed();

    std::string Id;
    std::string PrimaryLabel;
    QColor LabelColor{0, 0, 0};
    Runtime::Event<ZuvaCell&> OnCellSelected;
};

/// Keeps a part of the looks inside the screen's safe area, as fractions of its parent, and follows the safe area
/// when it changes.
class SafeAreaPanel final : public Platform::Component
{
public:
    explicit SafeAreaPanel(QQuickItem* panel) : Panel(panel) {}

    QPointer<QQuickItem> Panel;
    Platform::Rect LastSafeArea{};
    Platform::Vector2 AnchorMin{0, 0};
    Platform::Vector2 AnchorMax{1, 1};

protected:
    void Awake() override;
    void Update() override { ApplySafeArea(); }

private:
    void ApplySafeArea();
    QSizeF _parentSize;
};

struct Utils
{
    /// A copy of `source` at the target size, each pixel sampled bilinearly at its column over the width and its row
    /// over the height, rows counted from the bottom.
    static QImage ResizeTexture2D(const QImage& source, int targetWidth, int targetHeight);
};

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

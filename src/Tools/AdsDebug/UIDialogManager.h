#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <deque>
#include <string>

namespace Corvane::Ads::DebugMenu {

/// The menu's message dialog: messages queue and are read one OK at a time. One per menu.
class UIDialogManager final : public Platform::Component
{
public:
    UIDialogManager(QQuickItem* panel, QQuickItem* messageLabel, QQuickItem* okButton);

    static UIDialogManager* Instance();

    /// Queues the message and shows it at once unless a message is up and this one waits for its OK. Always false.
    bool ShowDialog(const std::string& message, bool isDismissible);
    static bool ShowDialogIfEditor(const std::string& message, float seconds);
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

} // namespace Corvane::Ads::DebugMenu

#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <deque>
#include <string>

namespace Corvane::Ads::DebugMenu {

/// The menu's toast banner: messages queue and show one after another, each for its own time; the banner hides
/// after the last. One per menu.
class UIToastManager final : public Platform::Component
{
public:
    struct ToastMessage
    {
        std::string Message;
        float Seconds = 0;
    };

    UIToastManager(QQuickItem* panel, QQuickItem* messageLabel);

    /// The known manager, or the first in the scene, or none.
    static UIToastManager* Instance();

    /// Queues the message; true when this call started showing the queue.
    bool Toast(const std::string& message, float seconds);
    /// There is no editor here: always false, so that the caller goes on.
    static bool ShowToastIfEditor(const std::string& message, float seconds);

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

} // namespace Corvane::Ads::DebugMenu

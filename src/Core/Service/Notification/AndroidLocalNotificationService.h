/*
 * Declares the Android side of local notifications, together with two app lifecycle events that it
 * merely relays. Notifications go through the notifier and come back by identifier through
 * OnReceived, while pause and quit are raised straight to their subscribers without touching what
 * is scheduled.
 */
#pragma once

#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Runtime/Subscriptions.h"

#include <map>
#include <memory>

namespace Platform {
class ILocalNotifier;
}

namespace Quadrel::Core {

/// The game's local notifications over the device's notifier: one channel, two icons, fire times in local time.
class AndroidLocalNotificationService final : public ILocalNotificationService
{
public:
    // Used both to register the channel and to schedule on it, so the two must keep sharing this
    // constant.
    static constexpr const char* ChannelId = "quadrel_id";
    static constexpr const char* SmallIcon = "qdr_local_notif_icon_small";
    static constexpr const char* LargeIcon = "qdr_local_notif_icon_large";

    /// Registers the channel. Without a notifier nothing is ever scheduled.
    explicit AndroidLocalNotificationService(std::shared_ptr<Platform::ILocalNotifier> notifier);

    // Replaces a notification scheduled earlier under the same identifier. The subtitle is not
    // used, and onReceived gets the identifier as text, such as "7".
    void ScheduleNotification(int identifier, const std::string& title, const std::string& subtitle,
                              const std::string& body, float seconds, ReceivedCallback onReceived = {}) override;
    void ClearNotification(int identifier) override;
    std::string GetLastRespondedNotificationPayload() const override;

    Event<bool>& OnAppPauseHandler() override { return _onAppPause; }
    Event<>& OnAppQuitHandler() override { return _onAppQuit; }
    void OnAppPause(bool paused) override { _onAppPause.Raise(paused); }
    void OnAppQuit() override { _onAppQuit.Raise(); }

private:
    void OnReceived(int identifier);

    std::shared_ptr<Platform::ILocalNotifier> _notifier;
    // Holds only identifiers scheduled with a callback; arrivals of others are ignored.
    std::map<int, ReceivedCallback> _receivedCallbacks;
    // Declared after the map that OnReceived reads, so it is destroyed before it.
    Runtime::Subscriptions _received;
    Event<bool> _onAppPause;
    Event<> _onAppQuit;
};

} // namespace Quadrel::Core

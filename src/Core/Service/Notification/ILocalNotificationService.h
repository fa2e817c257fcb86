#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

/// The identifiers of the game's local notifications; scheduling one replaces what waits under the same identifier.
namespace LocalNotificationIdentifier {
inline constexpr int GameNotificationIdentifier = 900001;
inline constexpr int TimeBonusNotificationIdentifier = 900003;
inline constexpr int RewardCenterStickyItemNotificationIdentifier = 900014;
inline constexpr int RewardCenterNextAdItemNotificationIdentifier = 900015;
inline constexpr int RewardCenterStageCountdownNotificationIdentifier = 900016;
} // namespace LocalNotificationIdentifier

/// The reminders the device posts by itself while the app is closed, and the app's pause and quit as events for the
/// centres that decide them.
class ILocalNotificationService : public virtual Object
{
public:
    using ReceivedCallback = std::function<void(const std::string& identifier)>;

    /// Cancels what waits under the identifier, then schedules the notification `seconds` from now. The subtitle is
    /// not shown. `onReceived` gets the identifier in decimal when the notification arrives while the app runs.
    virtual void ScheduleNotification(int identifier, const std::string& title, const std::string& subtitle,
                                      const std::string& body, float seconds, ReceivedCallback onReceived = {}) = 0;
    virtual void ClearNotification(int identifier) = 0;
    /// The payload of the notification that opened the app; empty when it was opened otherwise.
    virtual std::string GetLastRespondedNotificationPayload() const = 0;

    virtual Event<bool>& OnAppPauseHandler() = 0;
    virtual Event<>& OnAppQuitHandler() = 0;
    virtual void OnAppPause(bool paused) = 0;
    virtual void OnAppQuit() = 0;
};

} // namespace Quadrel::Core

/*
 * Implements the desktop push permission and tags in memory, and local notifications on main loop
 * timers. A permission request is granted at once, while a scheduled notification waits in two
 * maps under its identifier until its timer fires or it is cancelled.
 */
#include "Platform/Sdks/LocalNotifications.h"
#include "Platform/Sdks/PushNotifications.h"

#include <algorithm>

namespace Platform {

void DesktopPushSdk::RequestPermission(bool, std::function<void(bool)> onResult)
{
    _granted = true;
    OnPermissionChanged.Raise(true);
    // The answer is posted to the loop, so it comes after the event's handlers; an empty callback
    // is skipped.
    if (onResult)
        Runtime::MainLoop::Post([onResult = std::move(onResult)] { onResult(true); });
}

void DesktopPushSdk::AddTags(const std::map<std::string, std::string>& tags)
{
    for (const auto& [key, value] : tags)
        _tags[key] = value;
}

void DesktopPushSdk::RemoveTags(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys)
        _tags.erase(key);
}

DesktopLocalNotifier::~DesktopLocalNotifier()
{
    // Pending timers are withdrawn with the notifier, so none outlives the maps it would erase
    // from.
    for (const auto& [identifier, timer] : _timers)
        Runtime::MainLoop::Unschedule(timer);
}

void DesktopLocalNotifier::Schedule(int identifier, const LocalNotification& notification)
{
    // Rescheduling replaces: the old timer must go before its identifier is overwritten below.
    Cancel(identifier);
    _scheduled[identifier] = notification;
    const Runtime::TimeSpan delay = std::max(notification.FireTime - Runtime::DateTime::Now(), Runtime::TimeSpan());
    _timers[identifier] = Runtime::MainLoop::Schedule(delay, Runtime::Weak(this, [this, identifier] {
                                                          _timers.erase(identifier);
                                                          _scheduled.erase(identifier);
                                                          OnReceived.Raise(identifier);
                                                      }));
}

void DesktopLocalNotifier::Cancel(int identifier)
{
    // An identifier that is unknown or has already fired has no timer, and cancelling it does
    // nothing.
    if (const auto timer = _timers.find(identifier); timer != _timers.end()) {
        Runtime::MainLoop::Unschedule(timer->second);
        _timers.erase(timer);
    }
    _scheduled.erase(identifier);
}

} // namespace Platform

/*
 * Keeps each pending notification beside a main loop timer under the same identifier, and raises
 * `OnReceived` when the timer runs out. Scheduling, cancelling and firing keep the two maps in
 * step.
 */
#include "Platform/Sdks/DesktopLocalNotifier.h"

#include <algorithm>

namespace Platform {

DesktopLocalNotifier::~DesktopLocalNotifier()
{
    for (const auto& [identifier, timer] : _timers)
        Runtime::MainLoop::Unschedule(timer);
}

void DesktopLocalNotifier::Schedule(int identifier, const LocalNotification& notification)
{
    // An identifier has one timer at most: without this, the replaced one would still fire.
    Cancel(identifier);
    _scheduled[identifier] = notification;
    // A fire time 5 seconds past gives -5 s, raised to zero.
    const Runtime::TimeSpan delay = std::max(notification.FireTime - Runtime::DateTime::Now(), Runtime::TimeSpan());
    _timers[identifier] = Runtime::MainLoop::Schedule(delay, Runtime::Weak(this, [this, identifier] {
                                                          // Both entries go before the event, so a handler may
                                                          // schedule the same identifier again.
                                                          _timers.erase(identifier);
                                                          _scheduled.erase(identifier);
                                                          OnReceived.Raise(identifier);
                                                      }));
}

void DesktopLocalNotifier::Cancel(int identifier)
{
    if (const auto timer = _timers.find(identifier); timer != _timers.end()) {
        Runtime::MainLoop::Unschedule(timer->second);
        _timers.erase(timer);
    }
    _scheduled.erase(identifier);
}

} // namespace Platform

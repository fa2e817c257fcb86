/*
 * Turns a target time into a delay for the base class and remembers the target, so that a language
 * change can schedule the same reminder again with new texts.
 */
#include "Core/Service/Notification/RewardCenterNotificationCenter.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Notification/LocalNotificationCenter.h"

namespace Quadrel::Core {

namespace {

float WholeSeconds(TimeSpan span)
{
    return static_cast<float>(std::trunc(span.TotalSeconds()));
}

} // namespace

void RewardCenterNotificationCenter::OnLocaleChanged()
{
    // Cancel leaves _target in place, so the flag is needed to tell a withdrawn reminder from a
    // waiting one.
    if (!_hasScheduled || !_target)
        return;
    Cancel();
    Reschedule(*_target);
}

bool RewardCenterNotificationCenter::TryToSchedule(DateTime target, TimeSpan minimumLead, const Texts& texts,
                                                   const char* logName)
{
    const TimeSpan left = target - DateTime::Now();
    if (left <= minimumLead || !LocalService())
        return false;
    // The fraction is cut off: 90.7 seconds left become 90.
    const float seconds = WholeSeconds(left);
    Schedule(texts.Title, texts.Body, TimeSpan::FromSeconds(seconds));
    _target = target;
    Logger::Info("[{0}] TryToSetNotification message: {1} seconds: {2}", logName, texts.Body, seconds);
    return true;
}

} // namespace Quadrel::Core

#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

TimeBonusNotificationCenter::TimeBonusNotificationCenter(std::shared_ptr<ILocalNotifications> notifications) :
    _notifications(std::move(notifications))
{}

void TimeBonusNotificationCenter::Schedule(int remainingSeconds)
{
    if (!_notifications || remainingSeconds < 1)
        return;
    const Runtime::DateTime due = Runtime::DateTime::Now().AddSeconds(remainingSeconds);
    if (due.Hour() < FirstHour || due.Hour() > LastHour)
        return;
    _notifications->Schedule(NotificationId, due, Util::Localized("time_bonus_local_notification_title"),
                             Util::Localized("time_bonus_local_notification_message"));
}

void TimeBonusNotificationCenter::Remove()
{
    if (_notifications)
        _notifications->Cancel(NotificationId);
}

} // namespace Quadrel::Core

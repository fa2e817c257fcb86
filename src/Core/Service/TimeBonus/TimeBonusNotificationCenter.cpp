#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"

#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/TimeBonus/ILocalNotifications.h"
#include "Core/Utils/Util.h"

#include <cmath>

namespace Quadrel::Core {

TimeBonusNotificationCenter::TimeBonusNotificationCenter(std::shared_ptr<ILocalNotifications> notifications,
                                                         std::shared_ptr<SettingsModel> settings) :
    _notifications(std::move(notifications)), _settings(std::move(settings))
{
    if (_notifications && _settings)
        _listeners.Add(_settings->OnLanguageChanged, this, &TimeBonusNotificationCenter::OnLocaleChanged);
}

TimeBonusNotificationCenter::~TimeBonusNotificationCenter() = default;

void TimeBonusNotificationCenter::SetNotification(TimeSpan countdown)
{
    if (!_notifications || countdown < TimeSpan::FromSeconds(1))
        return;
    const Runtime::DateTime fireTime = Runtime::DateTime::Now() + countdown;
    _fireTime = fireTime;
    if (fireTime.Hour() < FirstHour || fireTime.Hour() > LastHour)
        return;
    ScheduleNotification(countdown);
}

void TimeBonusNotificationCenter::ScheduleNotification(TimeSpan delay)
{
    if (!_notifications)
        return;
    _notifications->Schedule(NotificationId, Runtime::DateTime::Now() + delay,
                             Util::Localized("time_bonus_local_notification_title"),
                             Util::Localized("time_bonus_local_notification_message"));
    _hasScheduled = true;
}

void TimeBonusNotificationCenter::ClearNotification()
{
    if (_notifications)
        _notifications->Cancel(NotificationId);
    _hasScheduled = false;
}

void TimeBonusNotificationCenter::OnLocaleChanged()
{
    if (!_hasScheduled)
        return;
    ClearNotification();
    if (!_fireTime)
        return;
    const TimeSpan left = TimeSpan::FromSeconds(std::trunc((*_fireTime - Runtime::DateTime::Now()).TotalSeconds()));
    if (left >= TimeSpan::FromSeconds(1))
        ScheduleNotification(left);
}

} // namespace Quadrel::Core

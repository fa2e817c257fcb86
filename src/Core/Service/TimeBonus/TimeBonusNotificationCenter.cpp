/*
 * Keeps one reminder under a fixed id, so scheduling and cancelling address the same notification.
 * SetNotification works out the due time and filters it by hour, and ScheduleNotification hands it
 * to the device. A language change cancels the reminder and schedules it again from the remembered
 * due time.
 */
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

void TimeBonusNotificationCenter::SetNotification(int countdownSeconds)
{
    if (!_notifications || countdownSeconds < 1)
        return;
    const Runtime::DateTime fireTime = Runtime::DateTime::Now().AddSeconds(countdownSeconds);
    _fireTime = fireTime;
    // Only the hour is compared: a reminder due at 23:30 is scheduled, one due at 00:30 or 08:59
    // is dropped.
    if (fireTime.Hour() < FirstHour || fireTime.Hour() > LastHour)
        return;
    ScheduleNotification(countdownSeconds);
}

void TimeBonusNotificationCenter::ScheduleNotification(int seconds)
{
    if (!_notifications)
        return;
    _notifications->Schedule(NotificationId, Runtime::DateTime::Now().AddSeconds(seconds),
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
    // Leaves _fireTime in place, which the steps below need.
    ClearNotification();
    if (!_fireTime)
        return;
    // The scheduled flag outlives the due time, so this can be zero or negative, and then nothing
    // is written again. Fractions are cut: 90.7 seconds become 90, and 0.6 becomes 0.
    const double left = std::trunc((*_fireTime - Runtime::DateTime::Now()).TotalSeconds());
    if (left >= 1)
        ScheduleNotification(static_cast<int>(left));
}

} // namespace Quadrel::Core

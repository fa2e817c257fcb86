#pragma once

#include "Core/Service/TimeBonus/ILocalNotifications.h"
#include "Runtime/DateTime.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <optional>

namespace Quadrel::Core {

class SettingsModel;

/// The reminder that the chest is ready again after its cool-down. It is only sent at waking hours, and it is
/// written again in the new language when the player changes it.
class TimeBonusNotificationCenter final : public Object
{
public:
    static constexpr int NotificationId = 900003;
    static constexpr int FirstHour = 9;
    static constexpr int LastHour = 23;

    /// Without notifications nothing is delivered; without settings the reminder keeps the language it was
    /// written in.
    explicit TimeBonusNotificationCenter(std::shared_ptr<ILocalNotifications> notifications,
                                         std::shared_ptr<SettingsModel> settings = nullptr);
    ~TimeBonusNotificationCenter() override;

    /// Schedules the reminder `countdownSeconds` from now, when that falls between 09:00 and 23:59 local time.
    void SetNotification(int countdownSeconds);
    /// Schedules the reminder `seconds` from now, whatever the hour.
    void ScheduleNotification(int seconds);
    void ClearNotification();
    /// Rewrites a scheduled reminder in the current language for the time still left.
    void OnLocaleChanged();

    bool HasScheduled() const { return _hasScheduled; }

private:
    std::shared_ptr<ILocalNotifications> _notifications;
    std::shared_ptr<SettingsModel> _settings;
    std::optional<Runtime::DateTime> _fireTime;
    bool _hasScheduled = false;
    Runtime::Subscriptions _listeners;
};

} // namespace Quadrel::Core

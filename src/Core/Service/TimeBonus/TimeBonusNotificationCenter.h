#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// The device's local notifications, by id.
class ILocalNotifications : public virtual Object
{
public:
    virtual void Schedule(int id, Runtime::DateTime dueLocal, const std::string& title, const std::string& message) = 0;
    virtual void Cancel(int id) = 0;
};

/// The reminder that the chest is ready again after its cool-down. It is only sent at waking hours.
class TimeBonusNotificationCenter final : public Object
{
public:
    static constexpr int NotificationId = 900003;
    static constexpr int FirstHour = 9;
    static constexpr int LastHour = 23;

    /// Without notifications nothing is delivered.
    explicit TimeBonusNotificationCenter(std::shared_ptr<ILocalNotifications> notifications);

    /// Schedules the reminder `remainingSeconds` from now, when that falls between 09:00 and 23:59 local time.
    void Schedule(int remainingSeconds);
    void Remove();

private:
    std::shared_ptr<ILocalNotifications> _notifications;
};

} // namespace Quadrel::Core

/*
 * Translates between two notification interfaces: the caller gives a point in time, while the
 * service underneath wants a delay in seconds. Without that service both calls do nothing.
 */
#pragma once

#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Core/Service/TimeBonus/ILocalNotifications.h"
#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"

#include <memory>

namespace Quadrel::Core {

/// Lets the time-bonus reminder schedule through the game's local notifications.
class LocalNotificationsAdapter final : public ILocalNotifications
{
public:
    explicit LocalNotificationsAdapter(std::shared_ptr<ILocalNotificationService> local) : _local(std::move(local)) {}

    void Schedule(int id, Runtime::DateTime dueLocal, const std::string& title, const std::string& message) override
    {
        if (_local) {
            // The due time must be on the same clock as Now(): at 10:00:00, a due time of 10:05:00
            // becomes 300 seconds.
            const auto seconds = static_cast<float>((dueLocal - Runtime::DateTime::Now()).TotalSeconds());
            _local->ScheduleNotification(id, title, "", message, seconds);
        }
    }
    void Cancel(int id) override
    {
        if (_local)
            _local->ClearNotification(id);
    }

private:
    std::shared_ptr<ILocalNotificationService> _local;
};

} // namespace Quadrel::Core

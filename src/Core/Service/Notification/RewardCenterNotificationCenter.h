#pragma once

#include "Core/Service/Notification/LocalNotificationCenter.h"
#include "Runtime/DateTime.h"
#include "Runtime/TimeSpan.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// The three reminders of the reward center: the free-chips video, the next ad reward and the stage's end. Each is
/// scheduled only while its time lies far enough ahead.
class RewardCenterNotificationCenter : public LocalNotificationCenter
{
public:
    using LocalNotificationCenter::LocalNotificationCenter;

    void OnLocaleChanged() override;
    void ClearNotification() { Cancel(); }
    const std::optional<DateTime>& ScheduledTarget() const { return _target; }

protected:
    struct Texts
    {
        std::string Title;
        std::string Body;
    };

    /// Schedules when the time left until `target` exceeds `minimumLead`; false when it does not.
    bool TryToSchedule(DateTime target, TimeSpan minimumLead, const Texts& texts, const char* logName);
    virtual void Reschedule(DateTime target) = 0;

    std::optional<DateTime> _target;
};

} // namespace Quadrel::Core

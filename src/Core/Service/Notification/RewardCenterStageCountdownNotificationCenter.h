/*
 * Declares a notification center whose base-class reschedule hook passes the new time to the same
 * public method that callers use with a stage finish time.
 */
#pragma once

#include "Core/Service/Notification/RewardCenterNotificationCenter.h"
#include "Runtime/DateTime.h"

namespace Quadrel::Core {

class RewardCenterStageCountdownNotificationCenter final : public RewardCenterNotificationCenter
{
public:
    using RewardCenterNotificationCenter::RewardCenterNotificationCenter;

    int Identifier() const override;
    void TryToSetNotification(DateTime stageFinishTime);

private:
    void Reschedule(DateTime target) override { TryToSetNotification(target); }
};

} // namespace Quadrel::Core

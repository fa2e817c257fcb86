/*
 * Supplies the identifier and the localized texts of the reminder for the end of a stage, and
 * leaves the timing check and the scheduling to the shared TryToSchedule.
 */
#include "Core/Service/Notification/RewardCenterStageCountdownNotificationCenter.h"

#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Core/Service/Notification/RewardCenterNotificationCenter.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

int RewardCenterStageCountdownNotificationCenter::Identifier() const
{
    return LocalNotificationIdentifier::RewardCenterStageCountdownNotificationIdentifier;
}

void RewardCenterStageCountdownNotificationCenter::TryToSetNotification(DateTime stageFinishTime)
{
    // With a zero lead the finish time just has to lie in the future; for a stage already over,
    // TryToSchedule returns false and nothing is scheduled.
    TryToSchedule(stageFinishTime, TimeSpan(),
                  {Util::Localized("reward_center_notification_stage_countdown_finished_title"),
                   Util::Localized("reward_center_notification_stage_countdown_finished_item_message")},
                  "RewardCenterStageCountdownNotificationCenter");
}

} // namespace Quadrel::Core

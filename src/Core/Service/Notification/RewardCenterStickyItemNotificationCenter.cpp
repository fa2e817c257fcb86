/*
 * Builds the localized title and message for a reward notification, hands them to the base class
 * for scheduling, and remembers the reward for a later reschedule.
 */
#include "Core/Service/Notification/RewardCenterStickyItemNotificationCenter.h"

#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Core/Service/Notification/RewardCenterNotificationCenter.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

int RewardCenterStickyItemNotificationCenter::Identifier() const
{
    return LocalNotificationIdentifier::RewardCenterStickyItemNotificationIdentifier;
}

void RewardCenterStickyItemNotificationCenter::TryToSetNotification(DateTime nextVideoTime, std::int64_t reward)
{
    const Texts texts{Util::Localized("reward_video_chip_local_notification_title"),
                      Util::LocalizedFormat("reward_video_chip_local_notification_message", Util::ChipFormat(reward))};
    // The reward is kept only when TryToSchedule reports success, so a refused attempt leaves the
    // amount of the last accepted one for Reschedule.
    if (TryToSchedule(nextVideoTime, MinimumLead, texts, "RewardCenterStickyItemNotificationCenter"))
        _reward = reward;
}

} // namespace Quadrel::Core

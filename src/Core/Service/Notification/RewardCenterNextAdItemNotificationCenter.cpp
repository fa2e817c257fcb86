/*
 * Supplies the identifier and the localized texts of the next-ad reminder, and leaves the timing
 * check and the scheduling to the shared TryToSchedule.
 */
#include "Core/Service/Notification/RewardCenterNextAdItemNotificationCenter.h"

#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Core/Service/Notification/RewardCenterNotificationCenter.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

int RewardCenterNextAdItemNotificationCenter::Identifier() const
{
    return LocalNotificationIdentifier::RewardCenterNextAdItemNotificationIdentifier;
}

void RewardCenterNextAdItemNotificationCenter::TryToSetNotification(DateTime nextAdTime)
{
    // The zero span sets no minimum lead: a time 1 second ahead is accepted, while the present
    // moment or a past one schedules nothing.
    TryToSchedule(nextAdTime, TimeSpan(),
                  {Util::Localized("reward_center_notification_next_ad_item_title"),
                   Util::Localized("reward_center_notification_next_ad_item_message")},
                  "RewardCenterNextAdItemNotificationCenter");
}

} // namespace Quadrel::Core

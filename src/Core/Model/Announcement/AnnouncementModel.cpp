/*
 * Ties announcement members to JSON keys; derived kinds call their base mapping first.
 */
#include "Core/Model/Announcement/AnnouncementModel.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void AnnouncementModel::MapJson(Platform::JsonFields& json)
{
    json("type", Type);
    json("messages", Messages);
}

void UpdateAnnouncementModel::MapJson(Platform::JsonFields& json)
{
    AnnouncementModel::MapJson(json);
    json("newVersion", NewVersion);
}

// The welcome and Republic Day kinds add no fields and are read through this mapping.
void GiftAnnouncementModel::MapJson(Platform::JsonFields& json)
{
    AnnouncementModel::MapJson(json);
    json("eventId", EventId);
    json("token", Token);
    json("rewardAmount", RewardAmount);
}

} // namespace Quadrel::Core

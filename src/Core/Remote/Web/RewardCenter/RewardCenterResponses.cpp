/*
 * Ties the JSON keys of the reward center, VIP and announcement replies to the fields of their
 * structs. Nested types such as stages, their steps and VIP levels have a MapJson of their own for
 * their part. The key strings are the contract with the server, so a field can be renamed freely
 * while a key cannot. The two reward center replies also call MapError for the error part they
 * inherit.
 */
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"

#include "Core/Remote/Web/FormRequest.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void RewardCenterStageStepData::MapJson(Platform::JsonFields& json)
{
    json("step_id", StepId);
    json("type", Type);
    // Stays plain text here; nothing in this function parses the JSON inside it.
    json("data", Data);
}

void RewardCenterStageData::MapJson(Platform::JsonFields& json)
{
    json("stage_id", StageId);
    json("steps", Steps);
}

void RewardCenterItemRewardCustomData::MapJson(Platform::JsonFields& json)
{
    json("value", Value);
    json("multiplier", Multiplier);
    json("duration", Duration);
    json("chips", Chips);
    json("tickets", Tickets);
    json("size", Size);
}

void FetchRewardCenterResponse::MapJson(Platform::JsonFields& json)
{
    json("is_enabled", IsEnabled);
    json("config_id", ConfigId);
    json("current_stage", CurrentStage);
    json("current_step", CurrentStep);
    json("countdown_for_first_stage", CountdownForFirstStage);
    json("countdown_to_restart", CountdownToRestart);
    json("stages", Stages);
    // Holds a single step, unlike "stages", which holds a list of stages with steps of their own.
    json("first_stage", FirstStage);
    MapError(json);
}

void RewardCenterProgressResponse::MapJson(Platform::JsonFields& json)
{
    json("success", IsSuccess);
    json("current_stage", CurrentStage);
    json("current_step", CurrentStep);
    json("stage_completed", StageCompleted);
    json("countdown_for_first_stage", CountdownForFirstStage);
    json("countdown_to_restart", CountdownToRestart);
    MapError(json);
}

void VipUserInfoResponse::MapJson(Platform::JsonFields& json)
{
    json("point", Point);
    json("level", Level);
}

void VipLevelsResponse::MapJson(Platform::JsonFields& json)
{
    json("level_name", LevelName);
    json("min_point", MinPoint);
    json("max_point", MaxPoint);
    json("purchase_chip_gift_percentage", PurchaseChipGiftPercentage);
    json("purchase_ticket_gift_percentage", PurchaseTicketGiftPercentage);
    json("daily_bonus_gift_percentage", DailyBonusGiftPercentage);
    json("friend_chip_collect_gift_percentage", FriendChipCollectGiftPercentage);
    json("level_bonus_gift_percentage", LevelBonusGiftPercentage);
    // The key differs from the field name, so a search for one does not lead to the other.
    json("vip_customer_support", SpecialSupport);
}

void FetchVipResponse::MapJson(Platform::JsonFields& json)
{
    json("user", User);
    json("data", Data);
}

void AnnouncementWebResponse::MapJson(Platform::JsonFields& json)
{
    json("announcements", Announcements);
}

} // namespace Quadrel::Core

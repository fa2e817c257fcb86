/*
 * Binds the members of the profile, achievement and gift replies to their JSON keys. Each reply's
 * MapJson names its own fields, and the nested records have mappings of their own. Keys and member
 * names often differ, so renaming a member must leave its key alone.
 */
#include "Core/Remote/Game/Response/ProfileResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void FetchUserProfileResponse::Experience::MapJson(Platform::JsonFields& json)
{
    json("level", Level);
    json("percentage", Percentage);
    json("levelName", LevelName);
    json("chipPrize", ChipPrize);
    json("exp", CurrentExperience);
    json("requiredExp", RequiredExp);
}

void FetchUserProfileResponse::AchievementProgress::MapJson(Platform::JsonFields& json)
{
    json("achievementType", Id);
    json("userCount", UserCount);
    json("limit", Limit);
    json("reward", Reward);
}

void FetchUserProfileResponse::CompletedAchievement::MapJson(Platform::JsonFields& json)
{
    // The id travels as "achievementType" here and in the progress record alike.
    json("achievementType", Id);
    json("date", Date);
}

void FetchUserProfileResponse::MapJson(Platform::JsonFields& json)
{
    // The base mapping binds the fields that replies share; leaving it out would lose them.
    IResponse::MapJson(json);
    json("uid", Uid);
    json("name", Name);
    json("level", Level);
    json("chips", Chips);
    json("gameCount", GameCount);
    json("winCount", WinCount);
    json("createDate", CreateDate);
    json("experience", ExpInfo);
    json("waitingAchievements", WaitingAchievements);
    json("achievements", Achievements);
}

void EarnedAchievement::MapJson(Platform::JsonFields& json)
{
    json("code", Code);
    json("chip", Chip);
}

void AchievementResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("achievements", Achievements);
}

void GiftResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("senderUid", SenderUid);
    json("receiverUid", ReceiverUid);
    json("giftId", GiftId);
    json("giftPrice", GiftPrice);
}

void SendGiftResponse::MapJson(Platform::JsonFields& json)
{
    // The base mapping is not called here. Command and ErrorCode are bound directly so that the
    // result code uses "error_code", and a field added to the base mapping would need its own line
    // here.
    json("command", Command);
    json("error_code", ErrorCode);
    json("senderId", SenderUid);
    json("receivers", ReceiversUid);
    json("giftId", GiftId);
}

} // namespace Quadrel::Core

/*
 * Ties each wire name of a table player to its member in one list, leaving out the members that
 * the client fills in itself.
 */
#include "Core/Remote/Game/TablePlayer.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void TablePlayer::MapJson(Platform::JsonFields& json)
{
    json("uid", UserId);
    json("name", UserName);
    json("chips", Chips);
    // `IsSpectator` is worked out from this position, so no separate flag is mapped.
    json("pos", Position);
    json("level", Level);
    json("lb_reward", LeaderboardReward);
    json("double", IsGoingDouble);
    json("permanentGift", PermanentGift);
    json("lastGiftId", LastGiftId);
    json("chipChange", ChipChange);
    json("giftId", GiftId);
    json("treasure_crown", HasVedozoCrown);
    json("totalExp", TotalExperience);
    json("experience", Experience);
}

} // namespace Quadrel::Core

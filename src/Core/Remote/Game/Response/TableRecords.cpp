/*
 * Binds the table, room and player records to their JSON keys and turns two of them into objects
 * the client works with. MapJson has to fill a record first; ConvertTo and ToRoomModel then copy
 * its members into a new object and leave the record as it was. The two level blocks share one
 * mapping template, and a room's filter ranges are built from the same costs that ToRoomModel
 * copies.
 */
#include "Core/Remote/Game/Response/TableRecords.h"

#include "Core/Model/Rooms/RoomModel.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

namespace {

/// The two level blocks share their keys and differ in the width of their numbers.
template <class Block> void MapLevelBlock(Platform::JsonFields& json, Block& block)
{
    json("level", block.Level);
    json("percentage", block.Percentage);
    json("levelName", block.LevelName);
    json("exp", block.Exp);
    json("totalExp", block.TotalExperience);
    json("requiredExp", block.RequiredExperience);
}

} // namespace

void ExperienceData::MapJson(Platform::JsonFields& json)
{
    // The shared keys come from the template; the chip prize is mapped apart because Experience
    // has no such member.
    MapLevelBlock(json, *this);
    json("chipPrize", ChipPrize);
}

void Experience::MapJson(Platform::JsonFields& json)
{
    MapLevelBlock(json, *this);
}

void ReconnectUserData::MapJson(Platform::JsonFields& json)
{
    json("uid", UserId);
    json("name", UserName);
    json("chips", Chips);
    json("pos", Position);
    json("double", IsGoingDouble);
    json("experience", Experience);
    json("permanentGift", PermanentGift);
    json("lastGiftId", LastGiftId);
    json("lb_reward", LeaderboardReward);
    json("treasure_crown", HasVedozoCrown);
}

TablePlayerPtr ReconnectUserData::ConvertTo() const
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = UserId;
    player->UserName = UserName;
    player->Chips = Chips;
    player->Position = Position;
    player->IsGoingDouble = IsGoingDouble;
    player->PermanentGift = PermanentGift;
    player->LastGiftId = LastGiftId;
    player->LeaderboardReward = LeaderboardReward;
    player->HasVedozoCrown = HasVedozoCrown;
    // Four numbers of the level block move to the seat; its percentage, level name and chip prize
    // are not carried over.
    if (Experience) {
        player->Level = Experience->Level;
        player->Experience = Experience->Exp;
        player->RequiredExperience = Experience->RequiredExperience;
        player->TotalExperience = Experience->TotalExperience;
    }
    return player;
}

void RoomData::MapJson(Platform::JsonFields& json)
{
    json("id", Id);
    json("name", Name);
    json("priority", Priority);
    json("users", Users);
    json("vip", IsVip);
    json("minLevel", MinLevel);
    json("maxLevel", MaxLevel);
    json("minBoughtChips", MinBoughtChips);
    json("level_and_payment_rule_is_and", LogicRuleEqualToAnd);
    json("canJoin", CanJoin);
    json("minchips", MinChips);
    json("maxchips", MaxChips);
    json("mincost", MinCost);
    json("maxcost", MaxCost);
    json("commission", Commission);
    json("betSplit", BetSplit);
}

std::shared_ptr<TableFilterOptions> RoomData::GetFilterOptions() const
{
    // An absent split gives null, but a present and empty one gives two equal ranges, MinCost to
    // MaxCost: once as the whole and once from the loop.
    if (!BetSplit)
        return nullptr;
    // For costs 100 to 5000 and a split of 500 and 1000, the bounds are 100, 500, 1000, 5000 and
    // the ranges 100-5000, 100-500, 500-1000, 1000-5000. The split keeps its received order, so it
    // has to arrive ascending for the ranges to run from low to high.
    std::vector<std::int64_t> bounds{MinCost};
    bounds.insert(bounds.end(), BetSplit->begin(), BetSplit->end());
    bounds.push_back(MaxCost);
    std::vector<BetRange> ranges{{MinCost, MaxCost}};
    // Stopping one short of the end keeps index + 1 inside the vector; neighbouring ranges share
    // their boundary value.
    for (std::size_t index = 0; index + 1 < bounds.size(); ++index)
        ranges.push_back({bounds[index], bounds[index + 1]});
    return std::make_shared<TableFilterOptions>(std::move(ranges));
}

std::shared_ptr<RoomModel> RoomData::ToRoomModel(bool withFilterOptions) const
{
    auto room = New<RoomModel>();
    room->Id = Id;
    room->Priority = Priority;
    // A room without a name gets an empty string, as the model's name is not set from an absent
    // value.
    room->Name = Name.value_or(std::string());
    room->MaxCost = MaxCost;
    room->Users = Users;
    room->MinCost = MinCost;
    room->CanJoin = CanJoin;
    room->IsVip = IsVip;
    room->MinChips = MinChips;
    room->MaxChips = MaxChips;
    room->MinBoughtChips = MinBoughtChips;
    room->Commission = Commission;
    room->MinLevel = MinLevel;
    room->MaxLevel = MaxLevel;
    room->LogicRuleEqualToAnd = LogicRuleEqualToAnd;
    // Even with the flag set, the options are null when the room has no split; without it, the new
    // model's own initial value stays.
    if (withFilterOptions)
        room->FilterOptions = GetFilterOptions();
    return room;
}

void TablePlayerResponseEntry::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    json("name", Name);
}

void TableResponseEntry::MapJson(Platform::JsonFields& json)
{
    json("id", Id);
    json("name", Name);
    json("userCount", UserCount);
    json("gameCost", GameCost);
    json("chipsForTARVO", ChipsForTarvo);
    json("maxPlayerCount", MaxPlayerCount);
    json("players", Players);
    json("valid", Valid);
}

void WaitingPlayer::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    json("chips", Chips);
    json("level", Level);
    json("name", Name);
}

} // namespace Quadrel::Core

#pragma once

#include "Core/Remote/Game/TablePlayer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

class RoomModel;
class TableFilterOptions;

/// The level block of the sign-in reply and of a seat in it.
struct ExperienceData
{
    int Level = 0;
    int Percentage = 0;
    std::optional<std::string> LevelName;
    int Exp = 0;
    int TotalExperience = 0;
    int RequiredExperience = 0;
    int ChipPrize = 0;

    void MapJson(Platform::JsonFields& json);
};

/// The level block that the end of a hand and a player's leaving carry.
struct Experience
{
    int Level = 0;
    int Percentage = 0;
    std::optional<std::string> LevelName;
    std::int64_t Exp = 0;
    std::int64_t TotalExperience = 0;
    std::int64_t RequiredExperience = 0;

    void MapJson(Platform::JsonFields& json);
};

/// A seat or spectator in the sign-in reply of a user who is still at a running game.
struct ReconnectUserData
{
    std::int64_t UserId = 0;
    std::optional<std::string> UserName;
    std::int64_t Chips = 0;
    int Position = Constants::TablePlayer::SpectatorPosition;
    bool IsGoingDouble = false;
    std::optional<ExperienceData> Experience;
    int PermanentGift = 0;
    int LastGiftId = 0;
    std::optional<std::string> LeaderboardReward;
    bool HasVedozoCrown = false;

    /// A new seat record; without an experience block the level and experience stay 0.
    TablePlayerPtr ConvertTo() const;

    void MapJson(Platform::JsonFields& json);
};

/// One room of the lobby.
struct RoomData
{
    int Id = 0;
    std::optional<std::string> Name;
    int Priority = 0;
    std::int64_t Users = 0;
    bool IsVip = false;
    int MinLevel = 0;
    int MaxLevel = 0;
    std::int64_t MinBoughtChips = 0;
    bool LogicRuleEqualToAnd = false;
    bool CanJoin = false;
    std::int64_t MinChips = 0;
    std::int64_t MaxChips = 0;
    std::int64_t MinCost = 0;
    std::int64_t MaxCost = 0;
    int Commission = 0;
    /// Stake boundaries between `MinCost` and `MaxCost`; absent when the room has no filter.
    std::optional<std::vector<std::int64_t>> BetSplit;

    /// The whole stake range first, then one range between each two neighbours of MinCost, the split and MaxCost;
    /// null without a split.
    std::shared_ptr<TableFilterOptions> GetFilterOptions() const;
    /// The lobby's room; the sign-in gives it the filter options, the room list does not.
    std::shared_ptr<RoomModel> ToRoomModel(bool withFilterOptions) const;

    void MapJson(Platform::JsonFields& json);
};

struct TablePlayerResponseEntry
{
    std::int64_t Uid = 0;
    std::optional<std::string> Name;

    void MapJson(Platform::JsonFields& json);
};

/// One table of a room's table list.
struct TableResponseEntry
{
    int Id = 0;
    std::optional<std::string> Name;
    int UserCount = 0;
    std::int64_t GameCost = 0;
    std::int64_t ChipsForTarvo = 0;
    int MaxPlayerCount = 0;
    /// In seat order; an empty place stays as an absent entry.
    std::vector<std::optional<TablePlayerResponseEntry>> Players;
    bool Valid = false;

    void MapJson(Platform::JsonFields& json);
};

/// A player waiting for a table. No message of the client's tables carries it.
struct WaitingPlayer
{
    std::int64_t Uid = 0;
    std::int64_t Chips = 0;
    int Level = 0;
    std::optional<std::string> Name;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core

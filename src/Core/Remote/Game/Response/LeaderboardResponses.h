#pragma once

#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Model/Leaderboard/WeeklyTop25Model.h"
#include "Core/Remote/Game/Response/IResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The ranking lists of the lobby: the chip leaderboards, the room's users by rank and the weekly top lists.

struct LeaderboardResponseEntry
{
    std::int64_t Uid = 0;
    std::int64_t Chips = 0;
    int Level = 0;
    std::optional<std::string> Name;
    int Rank = 0;

    void MapJson(Platform::JsonFields& json);
};

/// Leaderboard (the overall list) and LeaderboardDaily (the daily list).
struct LeaderboardResponse : IResponse
{
    std::optional<std::vector<LeaderboardResponseEntry>> Players;

    void MapJson(Platform::JsonFields& json);
};

struct LeaderboardDailyResponse final : LeaderboardResponse
{};

/// UsersInRoom: the users of the room the user is in, with their rank.
struct UsersInRoomResponse final : IResponse
{
    std::optional<std::vector<LeaderboardResponseEntry>> Players;

    void MapJson(Platform::JsonFields& json);
};

/// The three weekly lists.
struct Top25LeaderboardModel
{
    std::optional<std::vector<Top25ItemModel>> Tournament;
    std::optional<std::vector<Top25ItemModel>> Chip;
    std::optional<std::vector<Top25ItemModel>> Safe;

    void MapJson(Platform::JsonFields& json);
};

/// WeeklyLeaderboard (this week) and PreviousWeekLeaderboard (last week); the result code is "error_code".
struct WeeklyTop25Response : IResponse
{
    /// Unix milliseconds.
    std::int64_t ExpireTime = 0;
    std::optional<Top25LeaderboardModel> Leaderboards;

    void MapJson(Platform::JsonFields& json);
};

struct Top25LastWinnersResponse final : WeeklyTop25Response
{};

} // namespace Quadrel::Core

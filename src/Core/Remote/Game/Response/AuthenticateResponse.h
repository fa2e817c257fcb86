#pragma once

#include "Core/Remote/Game/Response/IResponse.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "Core/Remote/Game/Response/TimeBonusResponses.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The game server's answer to the sign-in, with everything the client needs to start: the account, the lobby, the
// legal state, the friends, the gift order, the timed mode's schedule and, for a user still seated, the table.

/// The account's status and balances.
struct StatusData
{
    std::int64_t Ticket = 0;
    std::int64_t Chip = 0;
    /// 80 or more: banned.
    int StatusCode = 0;
    /// Unix milliseconds.
    std::int64_t CreateDate = 0;
    int GameCount = 0;

    void MapJson(Platform::JsonFields& json);
};

/// The state of the terms and the privacy policy.
struct LegalData
{
    /// A `LegalStatus` by name.
    std::optional<std::string> Type;
    std::optional<std::string> TosLink;
    std::optional<std::string> PpLink;
    std::optional<std::string> HelpLink;
    bool TosUpdated = false;
    bool PpUpdated = false;

    void MapJson(Platform::JsonFields& json);
};

/// One gift of the catalogue, in display order.
struct GiftsData
{
    int Category = 0;
    int Id = 0;
    int Price = 0;
    /// The gift's image name.
    std::optional<std::string> Image;

    void MapJson(Platform::JsonFields& json);
};

/// Whether the tournament race is open and for how many more seconds (or until when it opens).
struct VedozoSummary
{
    bool IsActive = false;
    std::int64_t Remaining = 0;

    void MapJson(Platform::JsonFields& json);
};

/// One table of the timed mode.
struct VuredTables
{
    std::int64_t Id = 0;
    std::int64_t Bet = 0;
    std::int64_t MaxEntry = 0;
    std::int64_t MinEntry = 0;

    void MapJson(Platform::JsonFields& json);
};

/// One friend of the roster. The server writes the chips as decimal text.
struct FriendResponseEntry
{
    std::int64_t Uid = 0;
    Platform::JsonValue Chips;
    int FType = 0;
    int Level = 0;
    std::optional<std::string> Name;
    std::optional<std::string> LastSeen;
    std::int64_t LastSeenTime = 0;
    int Status = 0;

    /// The chips as a number; 0 when the server sent none that reads as one.
    std::int64_t ChipsAmount() const;

    void MapJson(Platform::JsonFields& json);
};

/// The roster, online friends and offline friends, each keyed by user id in wire order.
struct FriendResponseEntryContainer
{
    std::optional<OrderedMap<std::string, FriendResponseEntry>> Online;
    std::optional<OrderedMap<std::string, FriendResponseEntry>> Offline;

    void MapJson(Platform::JsonFields& json);
};

/// Authenticate.
struct AuthenticateResponse final : IResponse
{
    /// A `GameId` that names no table.
    static constexpr int NoGame = -1;

    std::optional<std::string> Username;
    std::int64_t UserBoughtChips = 0;
    std::optional<StatusData> Status;
    std::optional<ExperienceData> Experience;
    int PermanentGiftId = 0;
    std::optional<std::string> LeaderboardReward;
    bool HasVedozoCrown = false;
    /// Unix milliseconds.
    std::int64_t SuspendTillTimestamp = 0;
    std::optional<std::string> TillDate;
    int UserCount = 0;
    std::optional<std::vector<RoomData>> Rooms;
    std::optional<std::vector<RoomData>> ExtraRooms;
    int RoomId = 0;
    std::optional<LegalData> Legal;
    std::optional<FriendResponseEntryContainer> FriendResponseEntryList;
    std::optional<std::vector<GiftsData>> Gifts;
    std::optional<VedozoSummary> TreasureTour;
    std::optional<Core::DurationState> DurationState;
    int Commission = 0;
    int Multiplier = 0;
    std::optional<std::vector<VuredTables>> ZadeviTables;
    std::int64_t ZadeviCurrentEnd = 0;
    std::int64_t ZadeviUpcomingStart = 0;
    std::int64_t ZadeviUpcomingEnd = 0;
    int ZadeviTableId = 0;
    int ZadeviTimePeriodId = 0;
    std::optional<std::vector<int>> ActiveZadeviTiles;

    // The table the user still sits at.
    int GameId = NoGame;
    std::optional<std::string> GameType;
    int TableId = 0;
    int MaxPlayerCount = 0;
    int MinPlayerCountForSafe = 0;
    int Pos = 0;
    int OwnerPos = 0;
    int TurnPos = 0;
    int TimeLeft = 0;
    int PileCount = 0;
    std::int64_t GameCost = 0;
    std::int64_t SafeChip = 0;
    std::int64_t MaxJackpot = 0;
    int RequiredGameForJackpot = 0;
    int GameCountForJackpot = 0;
    int Gosterge = 0;
    std::optional<std::vector<int>> TileIds;
    std::optional<std::vector<std::vector<int>>> Piles;
    bool IsGameActive = false;
    bool Double = false;
    std::optional<std::vector<ReconnectUserData>> Players;
    std::optional<std::vector<ReconnectUserData>> Spectators;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core

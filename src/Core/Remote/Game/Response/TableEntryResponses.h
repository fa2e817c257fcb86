#pragma once

#include "Core/Remote/Game/Response/IResponse.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The messages that put the user at a table, move players on and off its seats and take the user back to the room.

/// JoinGame: the user is placed at a table, as a player or a spectator.
struct JoinGameResponse final : IResponse
{
    int RoomId = 0;
    std::optional<std::vector<TablePlayer>> Players;
    std::optional<std::vector<TablePlayer>> Spectators;
    std::int64_t GameCost = 0;
    std::int64_t GameCash = 0;
    bool GameActive = false;
    int PileCount = 0;
    int Trump = 0;
    int OwnerPosition = 0;
    int TableId = 0;
    int GameId = 0;
    int MaxPlayerCount = 0;
    int MinPlayerCountForSafe = 0;
    /// The user's seat; -1 for a spectator.
    int Position = Constants::TablePlayer::SpectatorPosition;
    std::optional<std::string> GameType;
    int CurrentPlayerPos = 0;
    /// Each seated player's last discard, in the order of `Players`; null where there is none.
    std::optional<std::vector<Platform::JsonValue>> LastTiles;
    std::int64_t MaxJackpot = 0;
    int RequiredGameForJackpot = 0;

    void MapJson(Platform::JsonFields& json);
};

/// QuickPlay: the quick-play request was taken; the table follows as JoinGame.
struct QuickPlayResponse final : IResponse
{};

/// CreateTable: a private table was made for the user.
struct CreateTableResponse final : IResponse
{
    bool IsOwner = false;
    int TableId = 0;
    int GameId = 0;
    int MaxPlayerCount = 0;
    int MinPlayerCountForSafe = 0;
    /// 0 when the table belongs to no room.
    int RoomId = 0;
    std::int64_t GameCost = 0;
    std::int64_t MaxJackpot = 0;
    std::optional<std::string> GameType;
    std::optional<Core::TablePlayer> TablePlayer;
    std::int64_t SafeChip = 0;
    int RequiredGameForJackpot = 0;

    void MapJson(Platform::JsonFields& json);
};

/// Why the server would not seat the user.
enum class SitError {
    GameAlreadyStarted = 4,
    NotEnough = 5,
    SameIp = 6,
    NotEnoughForPlusTable = 8,
    TooGoodForRoom = 10,
    NotEnoughForVip = 11,
    TableRestrictionSameIp = 90,
    TableRestrictionSameDevice = 91,
    TableRestrictionFriend = 92,
    TableRestrictionRecentUser = 93,
    UserLevelNotEnoughToJoinRoom = 101,
    UserLevelTooHighToJoinRoom = 102,
    UserChipNotEnoughToJoinRoom = 103,
    UserChipTooHighToJoinRoom = 104,
    UserLevelNotEnoughOrRequireToBuyChip = 105,
    GameHasStarted = 110,
};
QUADREL_ENUM(SitError, GameAlreadyStarted, NotEnough, SameIp, NotEnoughForPlusTable, TooGoodForRoom, NotEnoughForVip,
             TableRestrictionSameIp, TableRestrictionSameDevice, TableRestrictionFriend, TableRestrictionRecentUser,
             UserLevelNotEnoughToJoinRoom, UserLevelTooHighToJoinRoom, UserChipNotEnoughToJoinRoom,
             UserChipTooHighToJoinRoom, UserLevelNotEnoughOrRequireToBuyChip, GameHasStarted)

/// Sit: the user took a seat.
struct SitResponse final : IResponse
{
    int Position = 0;
    bool IsOwner = false;

    void MapJson(Platform::JsonFields& json);
};

/// Stand: a seated player, the user included, left the seat or was removed.
struct StandResponse final : IResponse
{
    /// The hand's pot after the leave; 0 while play goes on.
    std::int64_t GamePot = 0;
    /// A `KickReason`.
    int Reason = -1;
    int Position = Constants::TablePlayer::SpectatorPosition;
    std::int64_t OwnerUid = 0;
    std::optional<Experience> Exp;

    void MapJson(Platform::JsonFields& json);
};

/// PlayerJoinTable: a player sat down at the user's table.
struct PlayerJoinTableResponse final : IResponse
{
    std::optional<Core::TablePlayer> TablePlayer;

    void MapJson(Platform::JsonFields& json);
};

/// PlayerLeftTable: a player left the user's table.
struct PlayerLeftTableResponse final : IResponse
{
    int Position = 0;
    std::int64_t OwnerUid = 0;
    std::int64_t Uid = 0;
    /// The hand's pot when the leave ended the hand; 0 while play goes on.
    std::int64_t GamePot = 0;
    std::optional<Experience> Exp;

    void MapJson(Platform::JsonFields& json);
};

/// SpectatorJoinedGame: a spectator arrived at the user's table.
struct SpectatorJoinedGameResponse final : IResponse
{
    std::optional<TablePlayer> Spectator;

    void MapJson(Platform::JsonFields& json);
};

/// ReturnToRoom: the user is back in the room.
struct ReturnToRoomResponse final : IResponse
{
    int Room = 0;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core

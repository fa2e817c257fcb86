#pragma once

#include "Runtime/Enum.h"

#include <climits>
#include <cstdint>

namespace Quadrel::Core {

/// The game server's answer to joining a room. Any other code reads as `GenericError`.
enum class JoinRoomResult : std::int32_t {
    GenericError = INT32_MIN,
    Success = 0,
    RoomClosed = 1,
    InsufficientChips = 2,
    MaxUsersReached = 3,
    NoPrivilege = 4,
    CustomError = 98,
    FatalError = 99,
    UserLevelNotEnoughAndRequireToBuyChip = 106
};
QUADREL_ENUM(JoinRoomResult, GenericError, Success, RoomClosed, InsufficientChips, MaxUsersReached, NoPrivilege,
             CustomError, FatalError, UserLevelNotEnoughAndRequireToBuyChip)

/// The game server's answer to creating a table. Any other code reads as `GenericError`.
enum class CreateTableStatus : std::int32_t {
    GenericError = INT32_MIN,
    Success = 0,
    ChipBellowGameCost = 1,
    GamesCostBelowMinBet = 4,
    HasNotJoinedRoom = 5,
    GameCostAboveMaxBet = 6,
    TryingCreateRiskyGame = 7,
    RequestDoesNotContainsGameCost = 98
};
QUADREL_ENUM(CreateTableStatus, GenericError, Success, ChipBellowGameCost, GamesCostBelowMinBet, HasNotJoinedRoom,
             GameCostAboveMaxBet, TryingCreateRiskyGame, RequestDoesNotContainsGameCost)

/// Why sitting down at a table failed.
enum class JoinTableError : std::int32_t {
    Unknown = INT32_MIN,
    Success = 0,
    Closed = 1,
    NotEnoughChips = 2,
    InvitedTableClosed = 8,
    TableRestrictionSameIp = 90,
    TableRestrictionSameDevice = 91,
    TableRestrictionFriend = 92,
    TableRestrictionRecentUser = 93,
    NullRoom = 98,
    TableClosed = 99
};
QUADREL_ENUM(JoinTableError, Unknown, Success, Closed, NotEnoughChips, InvitedTableClosed, TableRestrictionSameIp,
             TableRestrictionSameDevice, TableRestrictionFriend, TableRestrictionRecentUser, NullRoom, TableClosed)

/// The member of `E` with that code, or `fallback` for a code that names none.
template <NamedEnum E> E EnumFromCode(std::int32_t code, E fallback)
{
    const auto value = static_cast<E>(code);
    return IsDefined(value) ? value : fallback;
}

} // namespace Quadrel::Core

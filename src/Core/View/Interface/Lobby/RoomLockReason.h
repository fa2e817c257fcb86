#pragma once

#include "Runtime/Enum.h"

#include <cstdint>

namespace Quadrel::Core {

/// Why a room of the room selection card cannot be entered; a set of flags.
enum class RoomLockReason : std::int32_t {
    None = 0,
    NotEnoughLevel = 1,
    NotEnoughChips = 2,
    TooGoodToPlay = 4,
    NotEnoughBoughtChips = 8
};
QUADREL_ENUM(RoomLockReason, None, NotEnoughLevel, NotEnoughChips, TooGoodToPlay, NotEnoughBoughtChips)

/// Whether `reason` holds any of the flags in `flags`.
constexpr bool HasAny(RoomLockReason reason, RoomLockReason flags)
{
    return (static_cast<std::int32_t>(reason) & static_cast<std::int32_t>(flags)) != 0;
}

} // namespace Quadrel::Core

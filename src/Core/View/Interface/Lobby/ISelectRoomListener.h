/*
 * Combines room lock reasons and reports the room selection card's buttons.
 */
#pragma once

#include "Core/View/Interface/Lobby/RoomLockReason.h"
#include "Runtime/Object.h"

#include <cstdint>

namespace Quadrel::Core {

// Joins the flags bit by bit: `NotEnoughLevel` (1) with `NotEnoughChips` (2) gives 3, which equals
// no single enumerator, so test it with `HasAny`.
constexpr RoomLockReason operator|(RoomLockReason left, RoomLockReason right)
{
    return static_cast<RoomLockReason>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

class ISelectRoomListener : public virtual Object
{
public:
    virtual void OnAcceptButtonPressed() = 0;
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnPrevRoomButtonPressed() = 0;
    virtual void OnNextRoomButtonPressed() = 0;
    virtual void OnFindOpponentButtonPressed() = 0;
    virtual void OnStoreButtonPressed() = 0;
};

} // namespace Quadrel::Core

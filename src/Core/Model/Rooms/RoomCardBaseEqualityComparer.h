#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"

#include <climits>

namespace Quadrel::Core {

/// Cards are equal when they are of one class and agree in type, id, order and entry level; the counts of the
/// kinds do not count, so a change of players alone is no change of the card list.
struct RoomCardBaseEqualityComparer
{
    bool operator()(const RoomCardBase* left, const RoomCardBase* right) const;
    std::size_t Hash(const RoomCardBase* card) const;
    /// Element by element, in order.
    bool SameLists(const RoomCardList& left, const RoomCardList& right) const;
};

} // namespace Quadrel::Core

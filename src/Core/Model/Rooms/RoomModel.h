#pragma once

#include "Core/Model/Rooms/TableFilterOptions.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// One room of the game server: its chip, stake and level limits and its bet ranges. Shared between the rooms
/// service's lists, which refresh it in place, and the screens.
class RoomModel : public virtual Object
{
public:
    enum class SpecialRoomType { None = 0, Elite = 1, Vip = 2, Plus = 3 };

    static constexpr std::int32_t VipRoomId = 12;
    static constexpr std::int32_t PlusRoomId = 13;
    static constexpr std::int32_t ContinuousPlayRoomId = 20;

    std::int64_t MinChips = 0;
    /// -1: no upper limit.
    std::int64_t MaxChips = 0;
    std::int64_t MaxCost = 0;
    std::string Name;
    std::int32_t Id = 0;
    std::int32_t Priority = 0;
    std::int64_t Users = 0;
    std::int64_t MinCost = 0;
    bool IsVip = false;
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    std::int64_t MinBoughtChips = 0;
    std::int32_t Commission = 0;
    bool CanJoin = false;
    /// The level and bought-chips conditions must both hold; otherwise either is enough.
    bool LogicRuleEqualToAnd = false;
    /// Absent when the server sent no bet split.
    std::shared_ptr<TableFilterOptions> FilterOptions;

    bool ContinuousPlayRoom() const { return Id == ContinuousPlayRoomId; }
    SpecialRoomType RoomType() const { return TypeOf(Id); }
    static bool IsSpecialRoom(std::int32_t roomId) { return roomId == VipRoomId || roomId == PlusRoomId; }
    static SpecialRoomType TypeOf(std::int32_t roomId);

    /// Picks the range that a join and the table list start with: the hand-picked one, else the last range that
    /// holds `chips`, else the last range when the player has more than all of them. Needs the filter options.
    void SetBetOptionIndexByUserChips(std::int64_t chips);

    std::string ToString() const override;
};

QUADREL_ENUM(RoomModel::SpecialRoomType, None, Elite, Vip, Plus)

using RoomModelPtr = std::shared_ptr<RoomModel>;

/// Why a room cannot be entered.
enum class RoomAvailabilityReason {
    Available = 0,
    NotEnoughChips = 1,
    NotEnoughBoughtChips = 2,
    NotEnoughLevelAndBoughtChips = 3,
    TooManyChips = 4
};
QUADREL_ENUM(RoomAvailabilityReason, Available, NotEnoughChips, NotEnoughBoughtChips, NotEnoughLevelAndBoughtChips,
             TooManyChips)

struct RoomAvailability
{
    RoomAvailabilityReason Reason = RoomAvailabilityReason::Available;
    /// The chips needed.
    std::int64_t MinChips = 0;
    std::int32_t RoomId = 0;
};

} // namespace Quadrel::Core

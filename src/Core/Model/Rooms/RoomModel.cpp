#include "Core/Model/Rooms/RoomModel.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

RoomModel::SpecialRoomType RoomModel::TypeOf(std::int32_t roomId)
{
    if (roomId == VipRoomId)
        return SpecialRoomType::Vip;
    if (roomId == PlusRoomId)
        return SpecialRoomType::Plus;
    return SpecialRoomType::None;
}

void RoomModel::SetBetOptionIndexByUserChips(std::int64_t chips)
{
    if (!FilterOptions)
        return;
    auto& options = *FilterOptions;
    // A range the player picked stays, the whole range ("All") as much as any other: the chips choose only until then.
    if (const std::int32_t picked = options.SelectedIndexByUser(); picked != 0 || options.IsPickedByUser()) {
        options.SetBetOptionIndex(picked);
        return;
    }
    const auto count = static_cast<std::int32_t>(options.Bets.size());
    // Every range is tried: where ranges overlap, the last one holding the chips wins.
    for (std::int32_t index = 1; index < count; ++index) {
        const BetRange& range = options.Bets[static_cast<std::size_t>(index)];
        if (range.Max < chips && index == count - 1) {
            options.SetBetOptionIndex(index);
            Logger::Debug("[RoomModel]::SetBetOptionIndexOfRoomBasedOnUserChips, user has more chips than all bet "
                          "ranges.");
        }
        if (range.Min <= chips && chips <= range.Max) {
            options.SetBetOptionIndex(index);
            Logger::Debug("[RoomModel]::SetBetOptionIndexOfRoomBasedOnUserChips, user suitable for bet range index : "
                          "{0}",
                          index);
        }
    }
}

std::string RoomModel::ToString() const
{
    return Format("{0}-{1}, Chips: [{2} - {3}], Cost: [{4} - {5}], ", Id, Name, MinChips, MaxChips, MinCost, MaxCost) +
           Format("Level: [{0} - {1}], MinBoughtChips: {2}, ", MinLevel, MaxLevel, MinBoughtChips) +
           Format("CanJoin: {0}", CanJoin);
}

} // namespace Quadrel::Core

#pragma once

#include "Core/Model/Rooms/TableModels.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// The bet ranges of one room and the player's choice among them. Index 0 is the room's whole cost range; indices
/// are clamped on every set, so the current range always exists while there are ranges. Shared between the room
/// lists and the current room.
class TableFilterOptions
{
public:
    explicit TableFilterOptions(std::vector<BetRange> bets) : Bets(std::move(bets)) {}

    std::vector<BetRange> Bets;
    TablePlayerCountFilter PlayerCountFilter = TablePlayerCountFilter::All;

    std::int32_t BetOptionIndex() const { return _betIndex; }
    void SetBetOptionIndex(std::int32_t index) { _betIndex = Clamped(index); }
    /// 0 while the player has not picked a range by hand, and also when the whole range is the one picked.
    std::int32_t SelectedIndexByUser() const;
    /// Whether the player picked a range on the filter screen since the room was entered, the whole range included.
    bool IsPickedByUser() const { return _pickedByUser; }
    void SetSelectedIndexByUser(std::int32_t index);

    /// The player picked a range on the filter screen.
    void OnBetOptionChangedByUser(std::int32_t index);
    /// Back to the whole range and every seat count, as when the player leaves the room.
    void ResetFilters();
    BetRange GetCurrentBetRange() const;
    /// "no_option" for the whole range, then "min - max" in chips for each of the others.
    std::vector<std::string> GetBetOptionsText() const;

private:
    std::int32_t Clamped(std::int32_t index) const
    {
        return index < 0 || index >= static_cast<std::int32_t>(Bets.size()) ? 0 : index;
    }

    std::int32_t _betIndex = 0;
    std::int32_t _selectedIndexByUser = 0;
    bool _pickedByUser = false;
};

} // namespace Quadrel::Core

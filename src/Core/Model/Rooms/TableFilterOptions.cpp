/*
 * Keeps two indices into a room's bet ranges: the one in force and the one the player picked. A
 * pick on the filter screen sets both and a flag, while other code may move the index in force
 * alone.
 */
#include "Core/Model/Rooms/TableFilterOptions.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

std::int32_t TableFilterOptions::SelectedIndexByUser() const
{
    Logger::Debug("[TableFilterOptions]:: SelectedIndexByUser = {0}", _selectedIndexByUser);
    return _selectedIndexByUser;
}

void TableFilterOptions::SetSelectedIndexByUser(std::int32_t index)
{
    // An index out of range becomes 0, not the nearest one: with three ranges, 3 gives 0.
    _selectedIndexByUser = Clamped(index);
    Logger::Debug("[TableFilterOptions]:: SelectedIndexByUser set to {0}", _selectedIndexByUser);
}

void TableFilterOptions::OnBetOptionChangedByUser(std::int32_t index)
{
    Logger::Debug("[TableFilterOptions]::OnBetOptionChangedByUser, index : {0}", index);
    SetBetOptionIndex(index);
    SetSelectedIndexByUser(index);
    // Index 0 alone can't tell a picked whole range from no pick; RoomModel reads this flag to
    // keep such a pick.
    _pickedByUser = true;
}

void TableFilterOptions::ResetFilters()
{
    SetBetOptionIndex(0);
    SetSelectedIndexByUser(0);
    _pickedByUser = false;
    PlayerCountFilter = TablePlayerCountFilter::All;
}

BetRange TableFilterOptions::GetCurrentBetRange() const
{
    // Without ranges there is nothing to index, so the result is 0 to 0.
    return Bets.empty() ? BetRange{} : Bets[static_cast<std::size_t>(_betIndex)];
}

std::vector<std::string> TableFilterOptions::GetBetOptionsText() const
{
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < Bets.size(); ++index)
        texts.push_back(index == 0 ? Util::Localized("no_option")
                                   : Util::ChipFormat(Bets[index].Min) + " - " + Util::ChipFormat(Bets[index].Max));
    return texts;
}

} // namespace Quadrel::Core

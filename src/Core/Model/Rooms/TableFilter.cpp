/*
 * Removes from a table list, in place, the tables outside the chosen stakes or seat count. The
 * longer overload stores the choice, filters and raises the event; the shorter one applies the
 * stored choice again without an event.
 */
#include "Core/Model/Rooms/TableFilter.h"

#include <algorithm>

namespace Quadrel::Core {

void TableFilter::ApplyBetRangeFilter(TableList& tables, std::optional<BetRange> betRange,
                                      TablePlayerCountFilter playerCountFilter)
{
    _playerCountFilter = playerCountFilter;
    _betRange = betRange;
    ApplyBetRangeFilter(tables);
    _onFilterApplied.RaiseGuarded();
}

void TableFilter::ApplyBetRangeFilter(TableList& tables)
{
    std::erase_if(tables, [this](const std::shared_ptr<TableModel>& table) {
        // Null entries stay in the list.
        if (!table)
            return false;
        // Both ends belong to the range: with 100 to 500, a cost of 500 stays and 501 goes.
        if (_betRange && (table->GameCost < _betRange->Min || table->GameCost > _betRange->Max))
            return true;
        return _playerCountFilter != TablePlayerCountFilter::All &&
               table->MaxPlayerCount != ToUnderlying(_playerCountFilter);
    });
}

} // namespace Quadrel::Core

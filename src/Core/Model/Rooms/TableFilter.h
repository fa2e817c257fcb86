/*
 * Keeps the last chosen stake range and seat count, so that a refreshed table list can be filtered
 * again without passing them.
 */
#pragma once

#include "Core/Model/Rooms/ITableFilter.h"

namespace Quadrel::Core {

class TableFilter final : public ITableFilter
{
public:
    Event<>& OnFilterApplied() override { return _onFilterApplied; }
    void ApplyBetRangeFilter(TableList& tables, std::optional<BetRange> betRange,
                             TablePlayerCountFilter playerCountFilter) override;
    void ApplyBetRangeFilter(TableList& tables) override;

private:
    // Empty means that tables of any stake pass.
    std::optional<BetRange> _betRange;
    TablePlayerCountFilter _playerCountFilter = TablePlayerCountFilter::All;
    Event<> _onFilterApplied;
};

} // namespace Quadrel::Core

#pragma once

#include "Core/Model/Rooms/TableModels.h"
#include "Runtime/Event.h"

#include <optional>

namespace Quadrel::Core {

/// Narrows a table list by bet range and seat count, in place. Lives with the menu context and keeps the last
/// filter applied.
class ITableFilter : public virtual Object
{
public:
    virtual Event<>& OnFilterApplied() = 0;
    /// Keeps the filter, applies it and raises `OnFilterApplied`.
    virtual void ApplyBetRangeFilter(TableList& tables, std::optional<BetRange> betRange,
                                     TablePlayerCountFilter playerCountFilter) = 0;
    /// Applies the kept filter; no event.
    virtual void ApplyBetRangeFilter(TableList& tables) = 0;
};

} // namespace Quadrel::Core

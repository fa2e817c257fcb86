#pragma once

#include "Core/Model/Rooms/TableModels.h"
#include "Runtime/Object.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

/// One recycled card of the table carousel.
class ITableCard : public virtual Object
{
public:
    /// Puts the placeholder picture into every seat.
    virtual void ResetSeatImages() = 0;
    virtual void ShowTable(const std::shared_ptr<TableModel>& table) = 0;
};

using TableCards = std::vector<std::shared_ptr<ITableCard>>;

} // namespace Quadrel::Core

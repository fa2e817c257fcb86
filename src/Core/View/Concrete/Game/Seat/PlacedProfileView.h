/*
 * Declares the seat view as a template over its table position and names the instances in use; a
 * position without an explicit instantiation beside the constructor's body would compile but fail
 * to link.
 */
#pragma once

#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "Core/View/Interface/Game/TablePosition.h"

namespace Quadrel::Core {

/// The seat view for one place at the table.
template <TablePosition Position> class PlacedProfileView final : public BasicGameProfileView
{
public:
    PlacedProfileView();
};

using BasicGameProfileViewBottom = PlacedProfileView<TablePosition::Bottom>;
using BasicGameProfileViewRight = PlacedProfileView<TablePosition::Right>;
using BasicGameProfileViewTop = PlacedProfileView<TablePosition::Top>;
using BasicGameProfileViewLeft = PlacedProfileView<TablePosition::Left>;

} // namespace Quadrel::Core

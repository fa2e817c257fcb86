/*
 * Fixes a rack's place at the table at compile time: one template and four aliases, which differ
 * only in the `TablePosition` passed on while the view loads.
 */
#pragma once

#include "Core/Controller/Concrete/Game/BasicRemoteRackController.h"
#include "Core/Controller/Concrete/Game/Rack.h"

namespace Quadrel::Core {

template <TablePosition Place> class SeatRackController final : public BasicRemoteRackController
{
public:
    using BasicRemoteRackController::BasicRemoteRackController;

protected:
    void OnViewLoaded() override
    {
        // Placed first, so the base class's loading step runs with the place set.
        PlaceView(Place);
        BasicRemoteRackController::OnViewLoaded();
    }
};

using BasicBottomRackController = SeatRackController<TablePosition::Bottom>;
using BasicRightRackController = SeatRackController<TablePosition::Right>;
using BasicTopRackController = SeatRackController<TablePosition::Top>;
using BasicLeftRackController = SeatRackController<TablePosition::Left>;

} // namespace Quadrel::Core

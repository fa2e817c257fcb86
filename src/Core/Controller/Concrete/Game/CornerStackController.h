/*
 * Makes one stack controller type per corner from a single template, with the thrower's seat fixed
 * at compile time. The aliases below pair each corner with a seat: the bottom-right stack is
 * labelled Bottom, the top-right one Right.
 */
#pragma once

#include "Core/Controller/Concrete/Game/BasicRemoteStackController.h"
#include "Core/Controller/Concrete/Game/RemoteStackPile.h"

namespace Quadrel::Core {

/// A corner stack; its view is labelled with the place of its thrower.
template <TablePosition Thrower> class CornerStackController final : public BasicRemoteStackController
{
public:
    using BasicRemoteStackController::BasicRemoteStackController;

protected:
    // The label is set here and not in the constructor, because `LabelView` does nothing until
    // there is a view.
    void OnViewLoaded() override
    {
        LabelView(Thrower);
        BasicRemoteStackController::OnViewLoaded();
    }
};

using BasicBottomRightStackController = CornerStackController<TablePosition::Bottom>;
using BasicTopRightStackController = CornerStackController<TablePosition::Right>;
using BasicTopLeftStackController = CornerStackController<TablePosition::Top>;
using BasicBottomLeftStackController = CornerStackController<TablePosition::Left>;

} // namespace Quadrel::Core

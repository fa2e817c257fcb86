#pragma once

#include "Core/Controller/Concrete/Game/RemoteStackPile.h"

namespace Quadrel::Core {

/// A stack that the seated player does not draw from, shown in the view of a remote stack.
class BasicRemoteStackController : public RemoteStackPile
{
public:
    using RemoteStackPile::RemoteStackPile;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewUnloadStarted() override;
    /// Labels the view with the table position of its thrower.
    void LabelView(TablePosition position);
};

/// A corner stack; its view is labelled with the place of its thrower.
template <TablePosition Thrower> class CornerStackController final : public BasicRemoteStackController
{
public:
    using BasicRemoteStackController::BasicRemoteStackController;

protected:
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

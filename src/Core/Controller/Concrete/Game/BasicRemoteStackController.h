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

} // namespace Quadrel::Core

#pragma once

#include "Core/Controller/Concrete/Game/RemotePlayerStack.h"

namespace Quadrel::Core {

/// The seated player's bottom-left stack, which the player draws from.
class BasicPlayerStack final : public RemotePlayerStack
{
public:
    using RemotePlayerStack::RemotePlayerStack;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
};

} // namespace Quadrel::Core

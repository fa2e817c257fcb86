#pragma once

#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/Controller/Concrete/Game/RemoteRack.h"

#include <optional>

namespace Quadrel::Core {

/// An opponent's rack as the game context makes it, its view placed for one seat.
class BasicRemoteRackController : public RemoteRack
{
public:
    using RemoteRack::RemoteRack;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewUnloadStarted() override;
    void PlaceView(TablePosition position);
};

} // namespace Quadrel::Core

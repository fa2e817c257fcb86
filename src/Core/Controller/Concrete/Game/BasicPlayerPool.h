#pragma once

#include "Core/Controller/Concrete/Game/RemotePlayerPool.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The seated user's pile; a tile dragged off it goes on being dragged on the rack.
class BasicPlayerPool final : public RemotePlayerPool
{
public:
    using RemotePlayerPool::RemotePlayerPool;
    void SetBasicPlayerRackView(const std::shared_ptr<Rack>& rack);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewUnloadStarted() override;

private:
    Handle<IPlayerRackView> _rackView;
};

} // namespace Quadrel::Core

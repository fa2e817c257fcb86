/*
 * Links the seated player's pile view to the view of that player's rack. The rack view may be set
 * before the pile view loads or after it: the setter hands it to a pile view that is already
 * there, and the load callback hands over the stored one otherwise.
 */
#include "Core/Controller/Concrete/Game/BasicPlayerPool.h"

#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/View/Interface/Game/IPlayerPool.h"
#include "Core/View/Interface/Game/IPlayerPoolPileView.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

void BasicPlayerPool::SetBasicPlayerRackView(const std::shared_ptr<Rack>& rack)
{
    SetPlayerRack(rack);
    // Read once, at this call: a view that the rack gets later is not picked up until this runs
    // again. A null rack clears the link.
    _rackView = rack ? As<IPlayerRackView>(rack->GetRackView()) : nullptr;
    if (const auto view = As<IPlayerPoolPileView>(PoolPileView()))
        view->SetPlayerRackView(_rackView);
}

Task<std::optional<ViewData>> BasicPlayerPool::LoadView()
{
    return LoadWorldView<IPoolPileView>(ViewGenerator, ViewName::PlayerPool,
                                        Weak(this, [this](const ObjectViewData& data) {
                                            _poolPileView = As<IPoolPileView>(data.ObjectView);
                                            const auto view = PoolPileView();
                                            if (!view)
                                                return;
                                            view->SetPoolListener(Handle<IPoolListener>(this));
                                            // A view without the player's extra interface still
                                            // gets the pool listener, but neither the rack view
                                            // nor the player pool.
                                            if (const auto playerView = As<IPlayerPoolPileView>(view)) {
                                                playerView->SetPlayerRackView(_rackView);
                                                playerView->SetPlayerPool(Handle<IPlayerPool>(this));
                                            }
                                        }));
}

void BasicPlayerPool::OnViewUnloadStarted()
{
    RemotePlayerPool::OnViewUnloadStarted();
    _poolPileView.Reset();
}

} // namespace Quadrel::Core

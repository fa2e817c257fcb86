/*
 * Shows the pile to a watching user and fills it from the game model once the game has been set
 * up. The load callback stores the view and makes this controller its listener; the init event
 * then brings the trump and the tile count.
 */
#include "Core/Controller/Concrete/Game/BasicRemotePool.h"

#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

Task<std::optional<ViewData>> BasicRemotePool::LoadView()
{
    return LoadWorldView<IPoolPileView>(ViewGenerator, ViewName::RemotePool,
                                        Weak(this, [this](const ObjectViewData& data) {
                                            _poolPileView = As<IPoolPileView>(data.ObjectView);
                                            if (const auto view = PoolPileView())
                                                view->SetPoolListener(Handle<IPoolListener>(this));
                                        }));
}

void BasicRemotePool::OnViewLoaded()
{
    RemotePlayerPool::OnViewLoaded();
    if (ActiveGameModel)
        WhileLoaded.Add(ActiveGameModel->OnGameInitCompleted, this, &BasicRemotePool::OnGameInitCompleted);
}

void BasicRemotePool::OnViewUnloadStarted()
{
    RemotePlayerPool::OnViewUnloadStarted();
    _poolPileView.Reset();
}

void BasicRemotePool::OnGameInitCompleted()
{
    // With no active game the indicator and the count keep their earlier values.
    if (!ActiveGameModel || !ActiveGameModel->IsGameActive)
        return;
    // The indicator must be set first, as the next call reads the trump from it.
    Indicator = ActiveGameModel->Trump();
    SetTrumpId(Indicator);
    SetTileCount(ActiveGameModel->PileCount);
}

} // namespace Quadrel::Core

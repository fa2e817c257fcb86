/*
 * Keeps the draw pile's top tile, its count and the list of racks, and mirrors changes to the view
 * when there is one. A draw goes through TryToPushTileToRack, where the rack itself decides by
 * CanDraw; racks are addressed there by their place in the list, not by seat.
 */
#include "Core/Controller/Concrete/Game/PoolPile.h"

#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/Service/Executors/GameEventExecutor.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/TarvoException.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

PoolPile::PoolPile(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), ActiveGameModel(serviceLocator->Get<Core::ActiveGameModel>()),
    TilePool(serviceLocator->Get<ITilePool>()), _eventExecutor(New<GameEventExecutor>())
{
    if (ActiveGameModel)
        WhileLoaded.Add(ActiveGameModel->OnTrumpShowed, this, &PoolPile::OnTrumpShowed);
}

PoolPile::~PoolPile() = default;

void PoolPile::RunEvent(const QueueableEventPtr& queueableEvent)
{
    _eventExecutor->Enqueue(queueableEvent);
}

void PoolPile::AddToPool(const TileViewHandle& tileView)
{
    if (TilePool)
        TilePool->AddToPool(tileView);
}

TileViewHandle PoolPile::GetTileView()
{
    return TilePool ? TilePool->GetTileView() : TileViewHandle();
}

void PoolPile::AddRack(const std::shared_ptr<Rack>& rack)
{
    // A null rack is added too, to the list and to the view alike, so that the places in both keep
    // matching.
    _racks.emplace_back(rack);
    if (const auto view = PoolPileView())
        view->AddRackView(rack ? Handle<IRackView>(rack->GetRackView()) : Handle<IRackView>());
}

int PoolPile::GetRackIndex(const std::shared_ptr<Rack>& rack) const
{
    for (std::size_t index = 0; index < _racks.size(); ++index)
        if (rack && _racks[index].Get() == rack.get())
            return static_cast<int>(index);
    return -1;
}

int PoolPile::GetRack(int seat) const
{
    // Turns a seat into a place in the list: with racks of Index 2 and 0 added in that order, seat
    // 0 gives 1. A rack that no longer exists is passed over, yet keeps its place.
    for (std::size_t index = 0; index < _racks.size(); ++index)
        if (const auto rack = _racks[index].Lock(); rack && rack->Index == seat)
            return static_cast<int>(index);
    return -1;
}

std::shared_ptr<Rack> PoolPile::RackAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(_racks.size()))
        return nullptr;
    return _racks[static_cast<std::size_t>(index)].Lock();
}

void PoolPile::SetTopTile(TilePtr tile)
{
    _topTile = std::move(tile);
    if (const auto view = PoolPileView())
        view->OnTopTileUpdated(_topTile);
}

void PoolPile::SetTileCount(int count)
{
    _tileCount = count;
    if (const auto view = PoolPileView())
        view->OnTileCountChanged(count);
}

void PoolPile::SetTrumpId(int tileId)
{
    if (const auto view = PoolPileView())
        view->SetTrumpTile(tileId);
}

TilePtr PoolPile::Peek() const
{
    if (!_topTile)
        throw TarvoException("Pool top tile is null");
    return _topTile;
}

bool PoolPile::TryToPushTileToRack(const TilePtr& tile, int rackIndex)
{
    const auto rack = RackAt(rackIndex);
    // CanDraw comes before the test of the tile and has an effect of its own: a player's rack may
    // tell why it refuses, even when there is no tile.
    if (!rack || !rack->CanDraw() || !tile)
        return false;
    const auto pin = Self(this);
    tile->SetIsPulledFromPool(true);
    rack->PushTile(tile, false);
    // Until SetTopTile brings the next tile, Peek throws. The count is left alone here and waits
    // for SetTileCount.
    _topTile.reset();
    if (const auto view = PoolPileView())
        view->OnTilePushedToRack(tile, rackIndex);
    return true;
}

void PoolPile::SetStackPile(const std::shared_ptr<IStackPile>& stackPile)
{
    _stackPile = stackPile;
    if (const auto view = PoolPileView())
        view->SetStackView(stackPile ? stackPile->GetStackView() : Handle<IStackPileView>());
}

void PoolPile::OnViewUnloadStarted()
{
    _topTile.reset();
    _tileCount = 0;
}

void PoolPile::OnTrumpShowed()
{
    if (const auto view = PoolPileView())
        view->OnShowedTrump();
}

} // namespace Quadrel::Core

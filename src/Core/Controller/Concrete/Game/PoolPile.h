#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/Game/IPoolListener.h"
#include "Core/View/Interface/Game/IPoolPileView.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPile.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Runtime/Handle.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

class GameEventExecutor;
class Rack;

/// The draw pile in the middle of the table: its face-down top tile, the count of tiles left and the indicator. The
/// client never knows the top tile before a draw, so the pile always shows the placeholder (`PooledTileId`).
class PoolPile : public BaseController<>, public virtual IPoolListener
{
public:
    PoolPile(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~PoolPile() override;

    // IPoolListener
    void RunEvent(const QueueableEventPtr& queueableEvent) override;
    void AddToPool(const TileViewHandle& tileView) override;
    TileViewHandle GetTileView() override;

    /// The game context adds the racks bottom, right, top, left.
    void AddRack(const std::shared_ptr<Rack>& rack);
    int GetRackIndex(const std::shared_ptr<Rack>& rack) const;
    /// The index of the first rack at that seat, -1 when none.
    int GetRack(int seat) const;
    void SetTopTile(TilePtr tile);
    void SetTileCount(int count);
    void SetTrumpId(int tileId);
    int GetTileCount() const { return _tileCount; }
    /// Throws when the pile has no top tile.
    TilePtr Peek() const;
    TilePtr TopTile() const { return _topTile; }
    /// Gives the tile to the rack at that index if its player may draw now.
    bool TryToPushTileToRack(const TilePtr& tile, int rackIndex);
    virtual void SetStackPile(const std::shared_ptr<IStackPile>& stackPile);

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override;
    std::shared_ptr<IPoolPileView> PoolPileView() const { return _poolPileView.Lock(); }
    std::shared_ptr<Rack> RackAt(int index) const;

    std::shared_ptr<Core::ActiveGameModel> ActiveGameModel;
    std::shared_ptr<ITilePool> TilePool;
    Handle<IPoolPileView> _poolPileView;
    Handle<IStackPile> _stackPile;

private:
    void OnTrumpShowed();

    std::vector<Handle<Rack>> _racks;
    TilePtr _topTile;
    int _tileCount = 0;
    std::shared_ptr<GameEventExecutor> _eventExecutor;
};

} // namespace Quadrel::Core

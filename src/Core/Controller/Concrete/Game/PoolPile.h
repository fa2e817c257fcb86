#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/Game/TableViews.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

class GameEventExecutor;
class IRequestService;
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

/// A pile from which the local rack can draw.
class PlayerPool : public PoolPile, public virtual IPlayerPool
{
public:
    using PoolPile::PoolPile;

    void SetPlayerRack(const std::shared_ptr<Rack>& rack);
    bool TryToPushTileToPlayerRack(const TilePtr& tile) override;
    /// Lets the local rack tell the player why he may not draw, if he may not.
    void TriggerAlertIfAny() override;
    /// The server named the tile the player drew face down.
    void ReplacePulledFromPoolTile(const TilePtr& tile);

protected:
    std::shared_ptr<Rack> PlayerRack() const { return _playerRack.Lock(); }
    int PlayerRackIndex = -1;

private:
    Handle<Rack> _playerRack;
};

/// Mirrors the server's draws and discards on the pile and sends the draw request of a local draw.
class RemotePlayerPool : public PlayerPool
{
public:
    /// The draw source of the pile.
    static constexpr int DrawFromLibraryId = 1;

    RemotePlayerPool(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool TryToPushTileToPlayerRack(const TilePtr& tile) override;
    void SetStackPile(const std::shared_ptr<IStackPile>& stackPile) override;
    void OnPickTile(bool fromPool, int tileId, std::int64_t source, bool autoMove);
    bool PlayerDrew() const { return _playerDrew; }
    int Indicator = 0;

protected:
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    TilePtr GetTile(int tileId) const { return std::make_shared<Tile>(tileId, Indicator); }
    /// Starts a fresh turn of the pile: the count and a new placeholder on top.
    void ShowPlaceholder();

private:
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnThrowTile();
    void OnIllegalState();

    std::shared_ptr<IRequestService> _requestService;
    bool _playerDrew = false;
};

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

/// The watching user's pile.
class BasicRemotePool final : public RemotePlayerPool
{
public:
    using RemotePlayerPool::RemotePlayerPool;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnGameInitCompleted();
};

} // namespace Quadrel::Core

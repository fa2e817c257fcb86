#pragma once

#include "Core/Game/TarvoSorter.h"
#include "Core/Game/Tile.h"
#include "Core/Game/TileSet.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

// What the table's controllers ask of their views. The views are world objects under the game layout parent; they
// hold no services and report the player's gestures through the controller interfaces below.
namespace Quadrel::Core {

class TileView;
class TileMoveEvent;
class IStackPileView;

using TileViewHandle = Handle<TileView>;
using TileMoveEventPtr = std::shared_ptr<TileMoveEvent>;

/// A place at the table relative to the local seat, which is always at the bottom.
enum class TablePosition { Bottom = 0, Right = 1, Top = 2, Left = 3, SpectatorLeft = 4, SpectatorBottom = 5 };
QUADREL_ENUM(TablePosition, Bottom, Right, Top, Left, SpectatorLeft, SpectatorBottom)

/// The table's store of reusable tile views: every tile shown on a rack, stack or the pile is taken from it and
/// given back to it.
class ITilePool : public IDisposable
{
public:
    virtual TileViewHandle GetTileView() = 0;
    /// Nothing for a view that is gone.
    virtual void AddToPool(const TileViewHandle& tileView) = 0;
    /// Makes the template and the first views; completes on the main thread.
    virtual Task<> Initialize() = 0;
};

/// What rack, stack and pile views call on the rack controller that owns them.
class IRack : public virtual Object
{
public:
    /// Queues a tile move on the rack's own queue, so that the rack's moves never overlap.
    virtual void RunTileMoveEvent(const QueueableEventPtr& tileMoveEvent) = 0;
    /// Queues the move that carries the rack's discard onto its stack, on the same queue; the next turn begins once
    /// it has landed.
    virtual void RunDiscardMoveEvent(const QueueableEventPtr& discardMoveEvent) = 0;
    virtual TileViewHandle GetTileView() = 0;
    virtual void AddToPool(const TileViewHandle& tileView) = 0;
    /// The rack and its view disagree: the table is rebuilt from the model.
    virtual void OnIllegalState() = 0;
};

/// The view of any rack, the player's or an opponent's.
class IRackView : public virtual IView
{
public:
    virtual void SetPosition(TablePosition position) = 0;
    /// Takes the view of the tile off the rack, for a discard.
    virtual TileViewHandle GetTileView(const TilePtr& tile) = 0;
    /// A tile arrives from the pile or a stack.
    virtual void Push(const TileViewHandle& tileView) = 0;
    /// The controller has put the tile on its discard stack.
    virtual void OnTilePushedToStackPile(const TilePtr& tile, bool isAutoMove) = 0;
    virtual void SetStackView(const Handle<IStackPileView>& stackView) = 0;
    virtual void SetRack(const Handle<IRack>& rack, ActiveGameModel::GameMode gameMode) = 0;
    virtual void SetGoingDoubleState(bool state) = 0;
    virtual void Reset() = 0;
    virtual void SetPoolViewPosition(Platform::Vector3 position) = 0;
};

/// The local player's rack view.
class IPlayerRackView : public virtual IRackView
{
public:
    virtual void OnTilesAdded(const std::vector<TilePtr>& tiles, bool isAnyDouble, bool isGameEnd) = 0;
    virtual void SmartSort(TarvoSorter::SortType sortType) = 0;
    virtual void SetSortButtons(bool isActive) = 0;
    virtual std::vector<TileViewHandle> GetTileViews() const = 0;
    virtual void OnPlayerGoDouble() = 0;
    virtual void OnEndGameTilesAdded(const std::vector<TileSetPtr>& sets) = 0;
    /// The winning hand of a Vured table: the rack shrinks a little and the finishing tile stands beside it.
    virtual void OnVuredGameEnd(const std::vector<TileSetPtr>& sets, const TilePtr& lastThrownTile) = 0;
    /// The finishing tile shown beside the rack at the end of a Vured hand, or none.
    virtual TileViewHandle GetLastThrownTileView() const = 0;
    virtual void PushWithDrag(const TileViewHandle& tileView, Platform::Vector3 position) = 0;
    virtual void RefreshPositionsByIndex() = 0;
    /// The server named the tile drawn face down from the pile.
    virtual void UpdateLastPulledFromPoolTile(const TilePtr& tile) = 0;

    /// The winning hand of a Vured table is laid out: its tile views in hand order and the finishing tile's, or none.
    Runtime::Event<const std::vector<TileViewHandle>&, const TileViewHandle&> OnVuredGameEndLaidOut;
};

class IStackPile;
class IPlayerStackPile;

/// The view of one discard stack.
class IStackPileView : public virtual IView
{
public:
    virtual void SetTilePool(const std::shared_ptr<ITilePool>& tilePool) = 0;
    /// The top tile went to the drawer's rack.
    virtual void OnTilePushedToRack(const TilePtr& tile) = 0;
    virtual void OnTilePushedFromRack(const TilePtr& tile) = 0;
    virtual void OnTilePushedFromPool(const TileViewHandle& tileView) = 0;
    virtual void SetPosition(TablePosition position) = 0;
    /// Rebuilds the stack's tile views, the last tile on top.
    virtual void OnFilled(const std::vector<TilePtr>& tiles) = 0;
    virtual void Reset() = 0;
    virtual void SetRack(const Handle<IRackView>& rackView) = 0;
    virtual void SetStackPile(const Handle<IStackPile>& stackPile) = 0;
    /// The move that brings a discarded tile onto this stack, for the thrower's rack to queue.
    virtual TileMoveEventPtr GetPushCommand(const TileViewHandle& tileView) = 0;
    /// The star of a Vured tile that has landed here flies to `target` (world); `onLanded` runs when it is there,
    /// never when the flight is cut short.
    virtual void PlayVuredStar(const TileViewHandle& tileView, Platform::Vector3 target, Action onLanded) = 0;

    /// A Vured tile (its view and its id) has landed on the stack; raised once its move has completed.
    Runtime::Event<const TileViewHandle&, int> OnVuredTileThrown;
};

/// The seated player's own stack view, from which the top tile is dragged.
class IPlayerStackPileView : public virtual IStackPileView
{
public:
    virtual void SetPlayerStackPile(const Handle<IPlayerStackPile>& listener) = 0;
};

/// What the stack views call on their controller.
class IStackPile : public virtual Object
{
public:
    virtual void RunTileMoveEvent(const QueueableEventPtr& tileMoveEvent) = 0;
    virtual Handle<IStackPileView> GetStackView() const = 0;
    virtual void PushOnlyStack(const TilePtr& tile) = 0;
};

/// What the seated player's stack view calls when the player drags the top tile.
class IPlayerStackPile : public virtual Object
{
public:
    virtual TilePtr GetTopTile() const = 0;
    virtual bool TryToPush(const TilePtr& tile) = 0;
    virtual bool TryToPull(const TilePtr& tile) = 0;
};

/// What the pile view needs of its controller.
class IPoolListener : public virtual Object
{
public:
    virtual void RunEvent(const QueueableEventPtr& queueableEvent) = 0;
    virtual void AddToPool(const TileViewHandle& tileView) = 0;
    virtual TileViewHandle GetTileView() = 0;
};

/// What the seated player's pile view calls when the player drags the top tile or taps the pile.
class IPlayerPool : public virtual Object
{
public:
    virtual bool TryToPushTileToPlayerRack(const TilePtr& tile) = 0;
    virtual void TriggerAlertIfAny() = 0;
};

/// The view of the draw pile.
class IPoolPileView : public virtual IView
{
public:
    virtual void OnTopTileUpdated(const TilePtr& tile) = 0;
    virtual void AddRackView(const Handle<IRackView>& rackView) = 0;
    virtual void SetStackView(const Handle<IStackPileView>& stackView) = 0;
    virtual void OnTilePushedToRack(const TilePtr& tile, int rackIndex) = 0;
    virtual void OnTilePushedToStack(const TilePtr& tile) = 0;
    virtual void OnTileCountChanged(int count) = 0;
    virtual void SetSpectator(bool isSpectator) = 0;
    virtual void SetPoolListener(const Handle<IPoolListener>& listener) = 0;
    virtual void SetTrumpTile(int tileId) = 0;
    virtual void OnShowedTrump() = 0;
};

/// The seated player's pile view, whose top tile is dragged into the rack.
class IPlayerPoolPileView : public virtual IPoolPileView
{
public:
    virtual void SetPlayerPool(const Handle<IPlayerPool>& playerPool) = 0;
    virtual void SetPlayerRackView(const Handle<IPlayerRackView>& rackView) = 0;
};

} // namespace Quadrel::Core

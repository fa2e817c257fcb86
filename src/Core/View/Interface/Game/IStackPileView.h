#pragma once

#include "Core/Game/Tile.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Game/TablePosition.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

class IStackPile;
class TileMoveEvent;

using TileMoveEventPtr = std::shared_ptr<TileMoveEvent>;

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

} // namespace Quadrel::Core

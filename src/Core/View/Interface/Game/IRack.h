#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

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

} // namespace Quadrel::Core

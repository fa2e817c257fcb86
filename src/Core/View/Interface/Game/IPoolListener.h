#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the pile view needs of its controller.
class IPoolListener : public virtual Object
{
public:
    virtual void RunEvent(const QueueableEventPtr& queueableEvent) = 0;
    virtual void AddToPool(const TileViewHandle& tileView) = 0;
    virtual TileViewHandle GetTileView() = 0;
};

} // namespace Quadrel::Core

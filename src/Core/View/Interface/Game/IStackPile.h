#pragma once

#include "Core/Game/Tile.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Runtime/Handle.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the stack views call on their controller.
class IStackPile : public virtual Object
{
public:
    virtual void RunTileMoveEvent(const QueueableEventPtr& tileMoveEvent) = 0;
    virtual Handle<IStackPileView> GetStackView() const = 0;
    virtual void PushOnlyStack(const TilePtr& tile) = 0;
};

} // namespace Quadrel::Core

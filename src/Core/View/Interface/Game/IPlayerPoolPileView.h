#pragma once

#include "Core/View/Interface/Game/IPlayerPool.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IPoolPileView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The seated player's pile view, whose top tile is dragged into the rack.
class IPlayerPoolPileView : public virtual IPoolPileView
{
public:
    virtual void SetPlayerPool(const Handle<IPlayerPool>& playerPool) = 0;
    virtual void SetPlayerRackView(const Handle<IPlayerRackView>& rackView) = 0;
};

} // namespace Quadrel::Core

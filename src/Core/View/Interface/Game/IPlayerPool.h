#pragma once

#include "Core/Game/Tile.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the seated player's pile view calls when the player drags the top tile or taps the pile.
class IPlayerPool : public virtual Object
{
public:
    virtual bool TryToPushTileToPlayerRack(const TilePtr& tile) = 0;
    virtual void TriggerAlertIfAny() = 0;
};

} // namespace Quadrel::Core

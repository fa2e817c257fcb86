#pragma once

#include "Core/Game/Tile.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the seated player's stack view calls when the player drags the top tile.
class IPlayerStackPile : public virtual Object
{
public:
    virtual TilePtr GetTopTile() const = 0;
    virtual bool TryToPush(const TilePtr& tile) = 0;
    virtual bool TryToPull(const TilePtr& tile) = 0;
};

} // namespace Quadrel::Core

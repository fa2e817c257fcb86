/*
 * Offers a stack to the dragging code as a source only: its top tile can be read and pushed to a
 * rack, while any pull is refused.
 */
#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/View/Interface/Game/IPlayerStackPile.h"
#include "Core/View/Interface/Game/IStackPile.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"

namespace Quadrel::Core {

/// A stack whose top tile the local player drags by hand.
class PlayerStackPile : public StackPile, public virtual IPlayerStackPile
{
public:
    using StackPile::StackPile;
    TilePtr GetTopTile() const override { return Peek(); }
    // The push goes from the pile to a rack, not onto the pile.
    bool TryToPush(const TilePtr& tile) override { return TryToPushToRack(tile); }
    bool TryToPull(const TilePtr&) override { return false; }
};

} // namespace Quadrel::Core

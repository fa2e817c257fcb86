#pragma once

#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Vured/IVuredTileAnimationView.h"
#include "Runtime/Handle.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <optional>
#include <vector>

namespace Quadrel::Core {

/// Applies the multiplier rule of a Vured table: a Vured tile that lands on a discard stack is spent and raises the
/// table's multiplier, and its star flies to the current target (the HUD, then the end popup), whose digits then pop
/// to the new value. At the end of a hand it hands the winning hand's tile views on to the end popup.
class IVuredAnimationManager : public virtual Object
{
public:
    /// The local rack, whose laid-out winning hand ends a hand, and the discard stacks whose landed Vured tiles send
    /// their star to the multiplier; replaces the earlier ones.
    virtual void Initialize(Handle<IPlayerRackView> rackView, const std::array<Handle<IStackPileView>, 4>& stacks) = 0;
    /// The view that shows the multiplier from now on.
    virtual void SetUIView(Handle<IVuredTileAnimationView> view) = 0;
    /// Spends a live Vured tile and raises the multiplier by one, or by two for `isJoker`: the new multiplier, or
    /// absent when the tile is not a Vured tile or has counted already. The caller flies the star.
    virtual std::optional<int> SpendTile(int tileId, bool isJoker) = 0;
    /// Raises `TilesOfGameEndAction` with the winning hand as the rack laid it out.
    virtual void TriggerTilesOfGameEndAction(const std::vector<TileViewHandle>& tiles,
                                             const TileViewHandle& lastThrownTile) = 0;

    /// The winning hand's tile views in hand order, and the finishing tile's view (or none).
    Runtime::Event<const std::vector<TileViewHandle>&, const TileViewHandle&> TilesOfGameEndAction;
};

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Vured/IVuredTileAnimationView.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

class ActiveGameModel;
class VuredTileHelper;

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

/// The game context's multiplier keeper; it follows the table's stacks and rack for the life of the context.
class VuredAnimationManager final : public IVuredAnimationManager
{
public:
    VuredAnimationManager(std::shared_ptr<ActiveGameModel> game, std::shared_ptr<VuredTileHelper> tiles);
    ~VuredAnimationManager() override;

    void Initialize(Handle<IPlayerRackView> rackView, const std::array<Handle<IStackPileView>, 4>& stacks) override;
    void SetUIView(Handle<IVuredTileAnimationView> view) override { _target = std::move(view); }
    std::optional<int> SpendTile(int tileId, bool isJoker) override;
    void TriggerTilesOfGameEndAction(const std::vector<TileViewHandle>& tiles,
                                     const TileViewHandle& lastThrownTile) override;

    /// Spends the tile that landed on `stack` and flies its star to the target, whose digits show the new value when
    /// the star arrives (at once when the target has no place for stars). Nothing for a tile that does not count.
    void PlayTileStarAnimation(const Handle<IStackPileView>& stack, const TileViewHandle& tileView, int tileId,
                               bool isJoker);

private:
    void Leave();

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<VuredTileHelper> _tiles;
    Handle<IVuredTileAnimationView> _target;
    Handle<IPlayerRackView> _rack;
    std::array<Handle<IStackPileView>, 4> _stacks;
    /// The rack's and the stacks' view events, from `Initialize` to `Leave`.
    Subscriptions _subscriptions;
};

} // namespace Quadrel::Core

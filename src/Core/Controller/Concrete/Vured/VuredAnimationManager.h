#pragma once

#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Vured/IVuredTileAnimationView.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

class ActiveGameModel;
class VuredTileHelper;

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

#pragma once

#include "Core/View/Interface/Game/TableViews.h"
#include "Core/View/Interface/Vured/VuredTableViews.h"
#include "Runtime/Object.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

class ActiveGameModel;
class VuredTileHelper;

/// Applies the multiplier rule of a Vured table: a Vured tile that lands on a discard stack is spent and raises the
/// table's multiplier, which the current target (the HUD, then the end popup) shows with a pop of its digits.
class IVuredAnimationManager : public virtual Object
{
public:
    /// The view that shows the multiplier from now on.
    virtual void SetUIView(Handle<IVuredTileAnimationView> view) = 0;
    /// Spends the Vured tiles of a winning hand: the multiplier after each, in hand order, then the finishing tile
    /// (two for the wild tile). Tiles that are not Vured tiles, or were spent, add nothing. The caller plays the
    /// stars; the target is not told.
    virtual std::vector<int> PlayGameEndStars(const std::vector<std::vector<int>>& winnerHand, int lastThrown) = 0;
    /// The discard stacks whose landed Vured tiles send their star to the multiplier; replaces the earlier ones.
    virtual void SetStackViews(const std::array<Handle<IStackPileView>, 4>& stacks) = 0;
};

/// The game context's multiplier keeper; it follows the table model's discards for the life of the context.
class VuredAnimationManager final : public IVuredAnimationManager
{
public:
    VuredAnimationManager(std::shared_ptr<ActiveGameModel> game, std::shared_ptr<VuredTileHelper> tiles);
    ~VuredAnimationManager() override;

    void SetUIView(Handle<IVuredTileAnimationView> view) override { _target = std::move(view); }
    std::vector<int> PlayGameEndStars(const std::vector<std::vector<int>>& winnerHand, int lastThrown) override;
    void SetStackViews(const std::array<Handle<IStackPileView>, 4>& stacks) override;

    /// One star for the tile: spends it and raises the multiplier by one, or two for a wild tile at the finish.
    /// Absent when the tile is not a live Vured tile.
    std::optional<int> PlayTileStar(int tileId, bool isJoker);

private:
    std::optional<int> SpendTile(int tileId, bool isJoker);
    void OnThrowTile(int tileId, int nextSeat, bool autoPlay);
    void LeaveStacks();

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<VuredTileHelper> _tiles;
    Handle<IVuredTileAnimationView> _target;
    std::array<Handle<IStackPileView>, 4> _stacks;
};

} // namespace Quadrel::Core

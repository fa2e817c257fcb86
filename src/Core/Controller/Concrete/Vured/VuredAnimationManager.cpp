/*
 * Counts Vured tiles that land on the discard stacks and shows the growing multiplier. A stack's
 * event leads to SpendTile, which updates the game model, and then to a star whose arrival updates
 * the digits on the current target. The rack's end-of-hand event is passed on to this object's own
 * listeners. Views are held by handle and locked at each use, so any of them may disappear in
 * between.
 */
#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"

#include "Core/Game/Tile.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VuredAnimationManager::VuredAnimationManager(std::shared_ptr<ActiveGameModel> game,
                                             std::shared_ptr<VuredTileHelper> tiles) :
    _game(std::move(game)), _tiles(std::move(tiles))
{}

VuredAnimationManager::~VuredAnimationManager()
{
    // The subscriptions call back into this object, so they have to go before it does.
    Leave();
}

void VuredAnimationManager::Initialize(Handle<IPlayerRackView> rackView,
                                       const std::array<Handle<IStackPileView>, 4>& stacks)
{
    // Drops the earlier table's subscriptions first; otherwise a second call with the same stacks
    // would handle each landing twice.
    Leave();
    _rack = std::move(rackView);
    _stacks = stacks;
    if (const auto rack = _rack.Lock())
        _subscriptions.Add(rack->OnVuredGameEndLaidOut, this, &VuredAnimationManager::TriggerTilesOfGameEndAction);
    for (const Handle<IStackPileView>& handle : _stacks)
        if (const auto stack = handle.Lock())
            _subscriptions.Add(stack->OnVuredTileThrown, this,
                               [this, handle](const TileViewHandle& tileView, int tileId) {
                                   // Tiles that land on a stack count as ordinary ones, so this
                                   // route raises the multiplier by one.
                                   PlayTileStarAnimation(handle, tileView, tileId, false);
                               });
}

void VuredAnimationManager::Leave()
{
    // The target is left alone, so the multiplier view stays set across a new Initialize.
    _subscriptions.Clear();
    _rack = {};
    _stacks = {};
}

void VuredAnimationManager::PlayTileStarAnimation(const Handle<IStackPileView>& stack, const TileViewHandle& tileView,
                                                  int tileId, bool isJoker)
{
    // The model is updated before anything is drawn, so the multiplier counts even when there is
    // no target to show it.
    const std::optional<int> multiplier = SpendTile(tileId, isJoker);
    if (!multiplier)
        return;
    const auto target = _target.Lock();
    if (!target)
        return;
    const std::optional<Platform::Vector3> to = target->MultiplierWorldPosition();
    const auto view = stack.Lock();
    // With no stack to launch the star or no place to send it, the digits change at once.
    if (!view || !to) {
        target->SetMultiplier(*multiplier, true);
        return;
    }
    // The digits go up when the star reaches them.
    view->PlayVuredStar(tileView, *to, [shown = _target, value = *multiplier] {
        if (const auto digits = shown.Lock())
            digits->SetMultiplier(value, true);
    });
}

std::optional<int> VuredAnimationManager::SpendTile(int tileId, bool isJoker)
{
    // Valid ids run from 0 up to, but not including, EmptyTileId; -1 and EmptyTileId itself are
    // refused.
    if (!_tiles || tileId < 0 || tileId >= Tile::EmptyTileId)
        return std::nullopt;
    Tile tile(tileId);
    // The helper sets the flag that the next check reads, so this call must come first.
    _tiles->SetIsVured(tile);
    if (!tile.IsVured())
        return std::nullopt;
    // Recording the use is what keeps the same tile from counting again.
    _tiles->UpdateUsedVured(tile);
    // From a multiplier of 3, an ordinary tile gives 4 and a joker 5.
    _game->Multiplier += isJoker ? 2 : 1;
    return _game->Multiplier;
}

// Bound directly to the rack's event in Initialize, so its parameters must match that event's.
void VuredAnimationManager::TriggerTilesOfGameEndAction(const std::vector<TileViewHandle>& tiles,
                                                        const TileViewHandle& lastThrownTile)
{
    TilesOfGameEndAction.Raise(tiles, lastThrownTile);
}

} // namespace Quadrel::Core

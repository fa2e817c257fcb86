#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"

#include "Core/Game/Tile.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"

namespace Quadrel::Core {

VuredAnimationManager::VuredAnimationManager(std::shared_ptr<ActiveGameModel> game,
                                             std::shared_ptr<VuredTileHelper> tiles) :
    _game(std::move(game)), _tiles(std::move(tiles))
{
    _game->OnThrowTile.Add(this, &VuredAnimationManager::OnThrowTile);
}

VuredAnimationManager::~VuredAnimationManager()
{
    _game->OnThrowTile.Remove(this, &VuredAnimationManager::OnThrowTile);
    LeaveStacks();
}

void VuredAnimationManager::SetStackViews(const std::array<Handle<IStackPileView>, 4>& stacks)
{
    LeaveStacks();
    _stacks = stacks;
    for (const Handle<IStackPileView>& handle : _stacks) {
        const auto stack = handle.Lock();
        if (!stack)
            continue;
        // The multiplier counted the throw already; the landing only sends the tile's star to it.
        stack->OnVuredTileThrown.Add(this, [this, handle](const TileViewHandle& tileView) {
            const auto target = _target.Lock();
            const std::optional<Platform::Vector3> to = target ? target->MultiplierWorldPosition() : std::nullopt;
            if (const auto view = handle.Lock(); view && to)
                view->PlayVuredStar(tileView, *to);
        });
    }
}

void VuredAnimationManager::LeaveStacks()
{
    for (const Handle<IStackPileView>& handle : _stacks)
        if (const auto stack = handle.Lock())
            stack->OnVuredTileThrown.RemoveAll(this);
    _stacks = {};
}

void VuredAnimationManager::OnThrowTile(int tileId, int /*nextSeat*/, bool /*autoPlay*/)
{
    PlayTileStar(tileId, false);
}

std::optional<int> VuredAnimationManager::PlayTileStar(int tileId, bool isJoker)
{
    const std::optional<int> multiplier = SpendTile(tileId, isJoker);
    if (const auto target = _target.Lock(); target && multiplier)
        target->SetMultiplier(*multiplier, true);
    return multiplier;
}

std::optional<int> VuredAnimationManager::SpendTile(int tileId, bool isJoker)
{
    if (!_tiles || tileId < 0 || tileId >= Tile::EmptyTileId)
        return std::nullopt;
    Tile tile(tileId);
    _tiles->SetIsVured(tile);
    if (!tile.IsVured())
        return std::nullopt;
    _tiles->UpdateUsedVured(tile);
    _game->Multiplier += isJoker ? 2 : 1;
    return _game->Multiplier;
}

std::vector<int> VuredAnimationManager::PlayGameEndStars(const std::vector<std::vector<int>>& winnerHand,
                                                         int lastThrown)
{
    std::vector<int> steps;
    for (const std::vector<int>& set : winnerHand) {
        for (const int tileId : set) {
            if (tileId == lastThrown)
                continue;
            if (const std::optional<int> multiplier = SpendTile(tileId, false))
                steps.push_back(*multiplier);
        }
    }
    // Either set's copy of the wild face finishes with the wild tile.
    const bool wild = _tiles && _tiles->VuredTile() && lastThrown >= 0 && !Tile::IsFakeJokerId(lastThrown) &&
                      lastThrown % Tile::DeckCount == _tiles->VuredTile()->Id() % Tile::DeckCount;
    if (const std::optional<int> multiplier = SpendTile(lastThrown, wild))
        steps.push_back(*multiplier);
    return steps;
}

} // namespace Quadrel::Core

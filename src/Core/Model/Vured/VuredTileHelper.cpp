/*
 * Decides tile by tile whether it counts as Vured. The game's indicator event sets the wild tile,
 * and SetIsVured then weighs each tile against it and against two sets of ids. Reset empties both
 * sets.
 */
#include "Core/Model/Vured/VuredTileHelper.h"

#include "Core/Model/Game/ActiveGameModel.h"

namespace Quadrel::Core {

VuredTileHelper::VuredTileHelper(std::shared_ptr<ActiveGameModel> game) : _game(std::move(game))
{
    _listeners.Add(_game->OnTrumpSet, this, &VuredTileHelper::SetIndicator);
}

VuredTileHelper::~VuredTileHelper() = default;

void VuredTileHelper::SetIndicator(int indicatorId)
{
    // An indicator that is no tile leaves no tile wild.
    _vuredTile = Tile::IsIndicatorId(indicatorId) ? std::make_unique<Tile>(Tile::Successor(indicatorId)) : nullptr;
}

void VuredTileHelper::SetIsVured(Tile& tile)
{
    if (!_vuredTile)
        return;
    // The reconnect mark is good for one call: a reported id becomes Vured, an unreported one is
    // retired as used, and later calls take the ordinary path below.
    if (tile.IsReconnectRackTile()) {
        const bool active = _reconnectActiveVuredIds.contains(tile.Id());
        tile.SetIsVured(active);
        if (!active)
            UpdateUsedVured(tile);
        tile.SetIsReconnectRackTile(false);
        return;
    }
    // A used id outranks a matching index, so a counted tile stays ordinary until Reset.
    if (tile.Id() == Tile::PooledTileId || _usedVuredIds.contains(tile.Id()))
        tile.SetIsVured(false);
    else
        tile.SetIsVured(tile.Index() == _vuredTile->Index() || tile.IsFakeJoker());
}

void VuredTileHelper::UpdateUsedVured(Tile& tile)
{
    _usedVuredIds.insert(tile.Id());
    tile.SetIsVured(false);
}

void VuredTileHelper::UpdateReconnectActiveVuredTiles(int id)
{
    _reconnectActiveVuredIds.insert(id);
}

void VuredTileHelper::Reset()
{
    _usedVuredIds.clear();
    _reconnectActiveVuredIds.clear();
}

} // namespace Quadrel::Core

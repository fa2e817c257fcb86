/*
 * Links a pile to the local player's rack and passes draws, refusals and the naming of a drawn
 * tile on to it.
 */
#include "Core/Controller/Concrete/Game/PlayerPool.h"

#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"

namespace Quadrel::Core {

void PlayerPool::SetPlayerRack(const std::shared_ptr<Rack>& rack)
{
    _playerRack = rack;
    // The rack must already have been added to the pile: otherwise the index is -1 and pushes to
    // it are refused.
    PlayerRackIndex = GetRackIndex(rack);
}

bool PlayerPool::TryToPushTileToPlayerRack(const TilePtr& tile)
{
    return TryToPushTileToRack(tile, PlayerRackIndex);
}

void PlayerPool::TriggerAlertIfAny()
{
    if (const auto rack = PlayerRack())
        static_cast<void>(rack->CanDraw());
}

void PlayerPool::ReplacePulledFromPoolTile(const TilePtr& tile)
{
    if (const auto rack = PlayerRack())
        if (const auto view = As<IPlayerRackView>(rack->GetRackView()))
            view->UpdateLastPulledFromPoolTile(tile);
}

} // namespace Quadrel::Core

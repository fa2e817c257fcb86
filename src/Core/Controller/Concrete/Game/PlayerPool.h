#pragma once

#include "Core/Controller/Concrete/Game/PoolPile.h"
#include "Core/View/Interface/Game/IPlayerPool.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// A pile from which the local rack can draw.
class PlayerPool : public PoolPile, public virtual IPlayerPool
{
public:
    using PoolPile::PoolPile;

    void SetPlayerRack(const std::shared_ptr<Rack>& rack);
    bool TryToPushTileToPlayerRack(const TilePtr& tile) override;
    /// Lets the local rack tell the player why he may not draw, if he may not.
    void TriggerAlertIfAny() override;
    /// The server named the tile the player drew face down.
    void ReplacePulledFromPoolTile(const TilePtr& tile);

protected:
    std::shared_ptr<Rack> PlayerRack() const { return _playerRack.Lock(); }
    int PlayerRackIndex = -1;

private:
    Handle<Rack> _playerRack;
};

} // namespace Quadrel::Core

#pragma once

#include "Core/Game/Tile.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <set>

namespace Quadrel::Core {

class ActiveGameModel;

/// Marks the Vured tiles of a hand: the tiles with the wild tile's number and the fake jokers, each until it has
/// counted once. Follows the table's indicator for the life of the app. Main thread only.
class VuredTileHelper final : public Object
{
public:
    explicit VuredTileHelper(std::shared_ptr<ActiveGameModel> game);
    ~VuredTileHelper() override;

    VuredTileHelper(const VuredTileHelper&) = delete;
    VuredTileHelper& operator=(const VuredTileHelper&) = delete;

    /// The Vured tile of the hand is the wild tile that follows this indicator.
    void SetIndicator(int indicatorId);
    /// Writes the tile's `IsVured` flag; before any indicator is known it changes nothing.
    void SetIsVured(Tile& tile);
    /// The tile has counted: it is ordinary from now on.
    void UpdateUsedVured(Tile& tile);
    /// A rack tile that the server still reports as an active Vured tile after a reconnection.
    void UpdateReconnectActiveVuredTiles(int id);
    /// Forgets the used and reconnection ids; the Vured tile stays until the next indicator.
    void Reset();

    const Tile* VuredTile() const { return _vuredTile.get(); }

private:
    std::shared_ptr<ActiveGameModel> _game;
    std::unique_ptr<Tile> _vuredTile;
    std::set<int> _usedVuredIds;
    std::set<int> _reconnectActiveVuredIds;
    Runtime::Subscriptions _listeners;
};

} // namespace Quadrel::Core

#pragma once

#include "Core/Game/RackList.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Record/IRestoredRack.h"
#include "Core/Record/TilePositions.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

/// Keeps the player's own arrangement of the rack for the game in progress, so that after a reconnection the dealt
/// tiles go back to the cells where the player had put them. The tutorial is never recorded. Main thread only.
class TilePositionRecorder
{
public:
    explicit TilePositionRecorder(std::shared_ptr<IPrefs> prefs);
    TilePositionRecorder(const TilePositionRecorder&) = delete;
    TilePositionRecorder& operator=(const TilePositionRecorder&) = delete;
    virtual ~TilePositionRecorder() = default;

    void UpdateGameData(GameStartData gameStartData);
    void SaveTilePositions(const RackList& rackList);
    /// Puts the rack's tiles back into their recorded cells, and the others apart from them where the rack has room
    /// (see `List2D::AddToEmptyWithBothSide`). When that is not possible the rack is left as it was and `onFailed` is
    /// called.
    void MoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                          const std::function<void()>& onFailed);

    bool IsTutorialGame() const;
    bool HasGameStartData() const;
    std::string GetCurrentKey() const { return _gameStartData.ToString(); }
    Index2D GetTileIndex(std::int32_t tileId) const { return _tilePositions.GetTilePosition(tileId); }
    bool HasItem(const Tile& tile) const { return _tilePositions.HasItem(tile.Id()); }
    const TilePositions& Positions() const { return _tilePositions; }
    virtual void Clear() { _tilePositions.Clear(); }

protected:
    virtual void OnSaveTilePositions(const RackList& rackList) = 0;
    virtual void OnMoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                                    const std::function<void()>& onFailed) = 0;

    /// Records the cell of every tile on the rack, row by row.
    void Collect(const RackList& rackList);
    /// Puts the tiles back by the layout; restores the rack's old cells and throws when that fails.
    void Restore(RackList& rackList, const TilePositions& layout) const;

    std::shared_ptr<IPrefs> Prefs;
    TilePositions _tilePositions;

private:
    GameStartData _gameStartData{0, std::nullopt};
    const std::string _tutorialGameKey = GameStartData::GetTutorial().ToString();
};

} // namespace Quadrel::Core

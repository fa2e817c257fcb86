#pragma once

#include "Core/Game/RackList.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Record/TilePositions.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

/// What the recorder needs of the rack that it restores: to be told that the tiles are back in their recorded cells.
/// The local player's rack controller implements it.
class IRestoredRack
{
public:
    virtual ~IRestoredRack() = default;
    /// The rack recomputes its sets and, when it has a view, moves every tile to the position of its cell.
    virtual void OnSavedTilesRetrievedFromDisk() = 0;
    /// Whether the rack's view is there to be moved.
    virtual bool HasView() const = 0;
};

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
    /// Puts the rack's tiles back into their recorded cells, and the others into the first empty cells. When that is
    /// not possible the rack is left as it was and `onFailed` is called.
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

/// Records the layout in the preferences store, one game per device: saving a new game's layout deletes the record
/// of the previous one.
class TilePositionRecorderDisk final : public TilePositionRecorder
{
public:
    static constexpr std::string_view BackupKey = "TilePositionRecorder";

    using TilePositionRecorder::TilePositionRecorder;

    std::string GetLastKey() const;
    void SaveLastKey();
    bool IsAvailableLoadData() const;
    std::optional<TilePositions> LoadData() const;
    bool IsAvailableRecordedData();
    void SaveData();
    void DeleteLastData();
    void Clear() override;

protected:
    void OnSaveTilePositions(const RackList& rackList) override;
    void OnMoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                            const std::function<void()>& onFailed) override;
};

/// Keeps the layout in memory only.
class TilePositionRecorderMemory final : public TilePositionRecorder
{
public:
    using TilePositionRecorder::TilePositionRecorder;

protected:
    void OnSaveTilePositions(const RackList& rackList) override { Collect(rackList); }
    void OnMoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                            const std::function<void()>& onFailed) override;
};

} // namespace Quadrel::Core

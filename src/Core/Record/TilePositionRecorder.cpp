/*
 * Records which tile stands in which cell of the rack, and puts tiles back by such a record.
 * Saving and moving first pass the tutorial check, then go to a virtual step of the derived
 * recorder, which uses Collect and Restore for the work itself. Collect refills the shared layout
 * from the rack, while Restore only reads the layout it is given and changes the rack.
 */
#include "Core/Record/TilePositionRecorder.h"

#include "Core/Logging/Logger.h"
#include "Core/Record/IRestoredRack.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

// Game 42 of user "7" gives "G42U7".
std::string GameStartData::ToString() const
{
    return Runtime::Format("G{0}U{1}", GameId, UserId);
}

void TilePositions::Add(const TilePosition& position)
{
    if (!_tilePositions.emplace(position.TileId, position.Position).second)
        Logger::Error("TilePositions::Add: {0} is already exists.", position.TileId);
}

void TilePositions::Remove(const TilePosition& position)
{
    _tilePositions.erase(position.TileId);
}

Index2D TilePositions::GetTilePosition(std::int32_t tileId) const
{
    const auto found = _tilePositions.find(tileId);
    if (found == _tilePositions.end()) {
        Logger::Info("TilePositions::GetTilePosition: {0} position is not found. Return 0:0 position.", tileId);
        // A recorded tile may really stand at 0:0, so a caller has to ask HasItem first to tell
        // the two cases apart.
        return {};
    }
    return {found->second.first, found->second.second};
}

void TilePositions::Clear()
{
    Logger::Debug("TilePositions::Clear");
    _tilePositions.clear();
}

TilePositionRecorder::TilePositionRecorder(std::shared_ptr<IPrefs> prefs) : Prefs(std::move(prefs))
{
    Logger::Info("[TilePositionRecorder]:: INIT");
}

void TilePositionRecorder::UpdateGameData(GameStartData gameStartData)
{
    _gameStartData = std::move(gameStartData);
    Logger::Info("[TilePositionRecorder]::UpdateGameData: GameStartId: " + GetCurrentKey());
}

void TilePositionRecorder::SaveTilePositions(const RackList& rackList)
{
    if (!IsTutorialGame())
        OnSaveTilePositions(rackList);
}

void TilePositionRecorder::MoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                                            const std::function<void()>& onFailed)
{
    // In the tutorial the rack stays as it is and onFailed is not called.
    if (!IsTutorialGame())
        OnMoveRemainingTilesToSavedIndices(rackList, playerRack, onFailed);
}

bool TilePositionRecorder::IsTutorialGame() const
{
    if (GetCurrentKey() != _tutorialGameKey)
        return false;
    Logger::Info("[TilePositionRecorder]:: Is tutorial game so not record.");
    return true;
}

bool TilePositionRecorder::HasGameStartData() const
{
    if (_gameStartData.GameId != 0 || _gameStartData.UserId != std::optional<std::string>(""))
        return true;
    Logger::Warn("[TilePositionRecorder]:: GameStarData not set. Failed to prefs save.");
    return false;
}

void TilePositionRecorder::Collect(const RackList& rackList)
{
    // Add keeps the first cell of an id, so without this a tile moved from 2:0 to 5:1 would stay
    // recorded at 2:0.
    _tilePositions.Clear();
    for (const auto& tile : rackList) {
        if (tile)
            _tilePositions.Add(TilePosition(*tile, rackList.GetItemIndex(tile)));
    }
}

void TilePositionRecorder::Restore(RackList& rackList, const TilePositions& layout) const
{
    const std::vector<RackList::Item> taken(rackList.begin(), rackList.end());
    rackList.Clear();
    try {
        std::vector<RackList::Item> aside;
        for (const auto& tile : taken) {
            if (!tile)
                continue;
            // A cell claimed twice by a damaged record would lose a tile: the second one goes with the unrecorded.
            if (layout.HasItem(tile->Id()) && !rackList[layout.GetTilePosition(tile->Id())]) {
                rackList[layout.GetTilePosition(tile->Id())] = tile;
            } else {
                // These tiles wait until the loop is over; placed at once, one could take the cell
                // recorded for a later tile.
                aside.push_back(tile);
                Logger::Debug("[TilePositionRecorderDisk]::MoveRemainingTilesToSavedIndices: GameStartId {0} is not "
                              "found in recorded data so reposition.",
                              tile->Id());
            }
        }
        // A tile the record does not place stands apart from the restored sets, so as not to join two of them.
        for (const auto& tile : aside)
            rackList.AddToEmptyWithBothSide(tile);
    } catch (...) {
        // Every tile goes back to the cell that it had, so that the caller's sort sees the whole rack.
        rackList.Clear();
        // The copy holds the empty cells too, row by row: with 10 columns, cell 23 goes back to
        // column 3, row 2.
        for (int cell = 0; cell < static_cast<int>(taken.size()); ++cell)
            rackList(cell % rackList.ColumnCount(), cell / rackList.ColumnCount()) =
                taken[static_cast<std::size_t>(cell)];
        // The derived recorders turn a std::exception from here into a call of onFailed.
        throw;
    }
}

} // namespace Quadrel::Core

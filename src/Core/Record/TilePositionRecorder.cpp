#include "Core/Record/TilePositionRecorder.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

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
                aside.push_back(tile);
                Logger::Debug("[TilePositionRecorderDisk]::MoveRemainingTilesToSavedIndices: GameStartId {0} is not "
                              "found in recorded data so reposition.",
                              tile->Id());
            }
        }
        for (const auto& tile : aside)
            rackList.Add(tile);
    } catch (...) {
        // Every tile goes back to the cell that it had, so that the caller's sort sees the whole rack.
        rackList.Clear();
        for (int cell = 0; cell < static_cast<int>(taken.size()); ++cell)
            rackList(cell % rackList.ColumnCount(), cell / rackList.ColumnCount()) =
                taken[static_cast<std::size_t>(cell)];
        throw;
    }
}

std::string TilePositionRecorderDisk::GetLastKey() const
{
    return Prefs->GetString(BackupKey, std::string()).value_or(std::string());
}

void TilePositionRecorderDisk::SaveLastKey()
{
    Prefs->SetString(BackupKey, GetCurrentKey());
}

bool TilePositionRecorderDisk::IsAvailableLoadData() const
{
    const auto last = Prefs->GetString(BackupKey, std::nullopt);
    return last && *last == GetCurrentKey();
}

void TilePositionRecorderDisk::OnSaveTilePositions(const RackList& rackList)
{
    if (!HasGameStartData())
        return;
    Collect(rackList);
    SaveData();
}

void TilePositionRecorderDisk::SaveData()
{
    const auto key = GetCurrentKey();
    try {
        Prefs->SetData(key, _tilePositions.GetDeepCopy());
        DeleteLastData();
        SaveLastKey();
        Logger::Debug("[TilePositionRecorderDisk]::SaveData: GameStartId: " + key +
                      " , tile positions are saved. (Prefs)");
    } catch (const std::exception& error) {
        Logger::Error("[TilePositionRecorderDisk]::SaveData: GameStartId: {0} , error occured: {1}", key, error.what());
    }
}

void TilePositionRecorderDisk::DeleteLastData()
{
    if (!HasGameStartData() || IsAvailableLoadData())
        return;
    const auto last = Prefs->GetString(BackupKey, std::string());
    if (!last)
        return;
    if (Prefs->HasKey(*last)) {
        Logger::Debug("[TilePositionRecorderDisk]::DeleteLastData: Last GameStartId: " + *last + " founded. (Prefs)");
        Prefs->DeleteKey(*last);
        Logger::Info("[TilePositionRecorderDisk]::DeleteLastData: Last GameStartId: " + *last +
                     " , tile positions are deleted. (Prefs)");
    } else {
        Logger::Info("[TilePositionRecorderDisk]::DeleteLastData: Last GameStartId: " + *last +
                     " NOT founded. (Prefs)");
    }
}

std::optional<TilePositions> TilePositionRecorderDisk::LoadData() const
{
    const auto key = GetCurrentKey();
    try {
        if (!Prefs->HasKey(key)) {
            Logger::Debug("[TilePositionRecorderDisk]::LoadData: CurrentKey: " + key + " NOT founded. (Prefs)");
            return std::nullopt;
        }
        Logger::Debug("[TilePositionRecorderDisk]::LoadData: CurrentKey: " + key + " founded. (Prefs)");
        TilePositions loaded(Prefs->GetData(key, RackLayoutMap{}));
        Logger::Debug("[TilePositionRecorderDisk]::LoadData: GameStartId: {0} , Count: {1} tile positions are loaded. "
                      "(Prefs)",
                      key, loaded.GetCount());
        return loaded;
    } catch (const std::exception& error) {
        Logger::Debug("[TilePositionRecorderDisk]::LoadData: GameStartId: {0} , error occured e: {1}", key,
                      error.what());
        return std::nullopt;
    }
}

bool TilePositionRecorderDisk::IsAvailableRecordedData()
{
    auto loaded = LoadData();
    if (!loaded || !IsAvailableLoadData())
        return false;
    _tilePositions = std::move(*loaded);
    Logger::Info("[TilePositionRecorderDisk]::IsAvailableRecordedData: GameStartId: {0} , Count: {1} tile positions "
                 "are loaded. (Prefs)",
                 GetCurrentKey(), _tilePositions.GetCount());
    return true;
}

void TilePositionRecorderDisk::OnMoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                                                  const std::function<void()>& onFailed)
{
    const auto fail = [&] {
        if (onFailed)
            onFailed();
    };
    if (!HasGameStartData() || !IsAvailableRecordedData()) {
        fail();
        return;
    }
    if (!playerRack || !playerRack->HasView()) {
        fail();
        Logger::Error(!playerRack ? "[TilePositionRecorderDisk]::MoveRemainingTilesToSavedIndices: playerRack is null."
                                  : "[TilePositionRecorderDisk]::MoveRemainingTilesToSavedIndices: playerRackView is "
                                    "null.");
        return;
    }
    try {
        Restore(rackList, _tilePositions);
        playerRack->OnSavedTilesRetrievedFromDisk();
        SaveData();
        Logger::Info("[TilePositionRecorderDisk]::MoveRemainingTilesToSavedIndices");
    } catch (const std::exception& error) {
        fail();
        Logger::Info("[TilePositionRecorderDisk]::MoveRemainingTilesToSavedIndices::Exception: {0}", error.what());
    }
}

void TilePositionRecorderDisk::Clear()
{
    TilePositionRecorder::Clear();
    DeleteLastData();
}

void TilePositionRecorderMemory::OnMoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                                                    const std::function<void()>& onFailed)
{
    try {
        Restore(rackList, _tilePositions);
        if (playerRack)
            playerRack->OnSavedTilesRetrievedFromDisk();
    } catch (const std::exception&) {
        if (onFailed)
            onFailed();
    }
}

} // namespace Quadrel::Core

/*
 * Stores the layout under the key of its game, and under BackupKey the key of the game saved last.
 * That second entry is how the record of an earlier game is found for deletion, and a layout is
 * restored only when it names the current game. Restoring loads the stored layout into memory,
 * moves the tiles, tells the rack and writes the layout again.
 */
#include "Core/Record/TilePositionRecorderDisk.h"

#include "Core/Logging/Logger.h"
#include "Core/Record/IRestoredRack.h"
#include "Core/Record/TilePositionRecorder.h"

namespace Quadrel::Core {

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
    // The empty default keeps "nothing was ever saved" apart from a stored key.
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
        // This has to run between the two writes, because it finds the old record through
        // BackupKey. Going from G1U7 to G2U7 it reads G1U7 and deletes that record; had
        // SaveLastKey run first, it would read G2U7, return early and leave G1U7 in the store.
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
    // The record of the game in progress is not deleted here.
    if (!HasGameStartData() || IsAvailableLoadData())
        return;
    const auto last = Prefs->GetString(BackupKey, std::string());
    if (!last)
        return;
    // BackupKey itself is not erased, so after a Clear it can name a record that is already gone.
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
        // A record that fails to load looks to the caller like one that does not exist.
        return std::nullopt;
    }
}

bool TilePositionRecorderDisk::IsAvailableRecordedData()
{
    auto loaded = LoadData();
    if (!loaded || !IsAvailableLoadData())
        return false;
    // A successful check also replaces the layout in memory, which the restore then uses; a failed
    // one leaves it alone.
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
    // Tested before the rack is touched, so the tiles keep their cells on this path.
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
        // Writes the layout in memory without collecting the rack again. SaveData handles its own
        // std::exception, so a failed write does not reach onFailed.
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
    // Deletes a stored record only if BackupKey names another game than the current one.
    DeleteLastData();
}

} // namespace Quadrel::Core

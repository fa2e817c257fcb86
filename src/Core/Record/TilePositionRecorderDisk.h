#pragma once

#include "Core/Game/RackList.h"
#include "Core/Record/IRestoredRack.h"
#include "Core/Record/TilePositionRecorder.h"
#include "Core/Record/TilePositions.h"

#include <functional>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core

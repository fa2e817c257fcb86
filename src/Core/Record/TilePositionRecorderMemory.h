/*
 * Declares the recorder whose layout lasts only as long as the object, since it writes nothing to
 * the preferences.
 */
#pragma once

#include "Core/Game/RackList.h"
#include "Core/Record/IRestoredRack.h"
#include "Core/Record/TilePositionRecorder.h"

#include <functional>

namespace Quadrel::Core {

/// Keeps the layout in memory only.
class TilePositionRecorderMemory final : public TilePositionRecorder
{
public:
    using TilePositionRecorder::TilePositionRecorder;

protected:
    // Each save replaces the whole previous layout, because Collect clears it first.
    void OnSaveTilePositions(const RackList& rackList) override { Collect(rackList); }
    void OnMoveRemainingTilesToSavedIndices(RackList& rackList, IRestoredRack* playerRack,
                                            const std::function<void()>& onFailed) override;
};

} // namespace Quadrel::Core

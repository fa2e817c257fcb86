/*
 * Restores the rack from the layout last collected in memory, with no check of the game data or
 * the view; a null playerRack is simply not told.
 */
#include "Core/Record/TilePositionRecorderMemory.h"

#include "Core/Record/IRestoredRack.h"
#include "Core/Record/TilePositionRecorder.h"

namespace Quadrel::Core {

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

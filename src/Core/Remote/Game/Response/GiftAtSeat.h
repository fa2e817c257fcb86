#pragma once

#include "Core/Remote/Game/TablePlayer.h"

#include <memory>

namespace Quadrel::Core {

class ActiveGameModel;
class IGiftInfoProvider;

/// Puts the gift on the receiver's seat once the catalogue has it, and tells the table.
void ShowGiftAtSeat(const std::shared_ptr<IGiftInfoProvider>& gifts, const std::shared_ptr<ActiveGameModel>& game,
                    int giftId, TablePlayerPtr sender, TablePlayerPtr receiver);

} // namespace Quadrel::Core

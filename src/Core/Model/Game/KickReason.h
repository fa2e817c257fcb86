#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// Why the local player was stood up at a table, as the server gives it when the seat is left.
enum class KickReason {
    None = -1,
    ThreeAutoPlay = 0,
    NotEnoughChip = 1,
    LoginFacebookForWin = 299,
    LoginFacebookForBuyChips = 300,
    Spectator = 999,
};
QUADREL_ENUM(KickReason, None, ThreeAutoPlay, NotEnoughChip, LoginFacebookForWin, LoginFacebookForBuyChips, Spectator)

} // namespace Quadrel::Core

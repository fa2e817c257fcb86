#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// The colour of a seat at the table; the spectator's position is -1.
enum class PlayerColor { Magenta = 0, Cyan = 1, Orange = 2, Green = 3, Yellow = 4, LightGray = 5, White = 6 };
QUADREL_ENUM(PlayerColor, Magenta, Cyan, Orange, Green, Yellow, LightGray, White)

} // namespace Quadrel::Core

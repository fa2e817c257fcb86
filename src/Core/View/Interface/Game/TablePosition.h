#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// A place at the table relative to the local seat, which is always at the bottom.
enum class TablePosition { Bottom = 0, Right = 1, Top = 2, Left = 3, SpectatorLeft = 4, SpectatorBottom = 5 };
QUADREL_ENUM(TablePosition, Bottom, Right, Top, Left, SpectatorLeft, SpectatorBottom)

} // namespace Quadrel::Core

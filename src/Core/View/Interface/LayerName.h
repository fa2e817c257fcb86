#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// The layers a view is placed on, back to front; `Game` is world space under the game layout parent.
enum class LayerName { Default = 0, Game = 1, BottomUI = 2, MiddleUI = 3, TopUI = 4, Overlay = 5 };
QUADREL_ENUM(LayerName, Default, Game, BottomUI, MiddleUI, TopUI, Overlay)

} // namespace Quadrel::Core

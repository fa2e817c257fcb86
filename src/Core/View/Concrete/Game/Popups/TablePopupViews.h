#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The table's popups and strips with their looks: the pre-game and result popups, the info bar, the level-up
/// popup, the chat, and the currency fly-ins that the top bar plays.
std::vector<ViewRefPair> TablePopupViews();

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The table's popups and strips with their looks: the pre-game and result popups, the info bar, the level-up
/// popup and the chat.
std::vector<ViewRefPair> TablePopupViews();

} // namespace Quadrel::Core

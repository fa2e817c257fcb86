#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The references of the table board's views, for the view generator's map.
std::vector<ViewRefPair> GameBoardViews();

} // namespace Quadrel::Core

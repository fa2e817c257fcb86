#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The references of the table's screen views and seats, for the view generator's map.
std::vector<ViewRefPair> TablePieceViews();

} // namespace Quadrel::Core

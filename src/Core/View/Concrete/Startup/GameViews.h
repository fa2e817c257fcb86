#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// Every view that the game can make, by name: the framework's own, the login screen's and the table's.
std::vector<ViewRefPair> GameViews();

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The store's and the rewards' views with their looks.
std::vector<ViewRefPair> StoreViews();

} // namespace Quadrel::Core

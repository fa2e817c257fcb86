#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The Vured mode's views with their looks.
std::vector<ViewRefPair> VuredViews();

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The race's views with their looks.
std::vector<ViewRefPair> VedozoViews();

} // namespace Quadrel::Core

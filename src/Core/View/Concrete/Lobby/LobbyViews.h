#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The lobby's views with their looks.
std::vector<ViewRefPair> LobbyViews();

} // namespace Quadrel::Core

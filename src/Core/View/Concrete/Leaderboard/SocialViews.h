#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The views of the social screens: the leaderboards.
std::vector<ViewRefPair> SocialViews();

} // namespace Quadrel::Core

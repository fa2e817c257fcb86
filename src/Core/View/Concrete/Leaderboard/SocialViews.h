#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The views of the social and privacy screens: the leaderboards, the ban notice, the settings and the feedback popup.
std::vector<ViewRefPair> SocialViews();

} // namespace Quadrel::Core

#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The views of the privacy popups: age gate, video-privacy consent, suspended account, deletion notice, PIN.
std::vector<ViewRefPair> PrivacyViews();

} // namespace Quadrel::Core

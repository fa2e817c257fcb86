#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::App {

/// Every view that the game can make, by name: the framework's own, the login screen's and the table's.
std::vector<Core::ViewRefPair> AppViews();

} // namespace Quadrel::App

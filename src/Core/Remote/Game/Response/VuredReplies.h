#pragma once

#include "Core/Model/Vured/VuredTableModel.h"
#include "Core/Remote/Game/Response/AuthenticateResponse.h"

#include <vector>

namespace Quadrel::Core {

// What the Vured messages share.

/// The Vured tables of a reply as the Vured model keeps them, in order.
std::vector<VuredTableModel> ToVuredTableModels(const std::vector<VuredTables>& tables);

} // namespace Quadrel::Core

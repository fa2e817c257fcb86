#pragma once

#include "Core/Model/Vured/VuredTableModel.h"
#include "Core/Remote/Game/Response/AuthenticateResponse.h"

#include <vector>

namespace Quadrel::Core {

// What the Vured messages share.

/// The refusals of the lobby's replies.
namespace VuredRefusals {

inline constexpr int EnterErrorFirst = 1;
inline constexpr int EnterErrorLast = 2;
inline constexpr int GenericErrorCode = 1;
inline constexpr int WindowEndedCode = 2;
inline constexpr int ClosedTableCode = 3;
inline constexpr int OutOfChipsCode = 4;

} // namespace VuredRefusals

/// The Vured tables of a reply as the Vured model keeps them, in order.
std::vector<VuredTableModel> ToVuredTableModels(const std::vector<VuredTables>& tables);

} // namespace Quadrel::Core

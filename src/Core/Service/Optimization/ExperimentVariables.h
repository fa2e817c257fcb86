#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"

#include <optional>
#include <string>
#include <string_view>

/// Readers of an experiment's variables, as the assignments hand them over.
namespace Quadrel::Core::ExperimentVariables {

/// The variable's text; none when the assignment does not carry it.
std::optional<std::string> Text(const Variables& variables, std::string_view key);
/// "true" or "false" in any letter case; anything else keeps `fallback`.
bool Flag(const Variables& variables, std::string_view key, bool fallback = false);

} // namespace Quadrel::Core::ExperimentVariables

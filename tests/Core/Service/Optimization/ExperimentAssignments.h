#pragma once

#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace ExperimentAssignments {

using Corvane::Services::DravexAssignmentResult;
using Corvane::Services::StringMap;

/// An answer of the experiment service that assigns `variant` of experiment `name`.
inline DravexAssignmentResult Assigned(std::string name, std::string variant, StringMap variables = {})
{
    return DravexAssignmentResult(std::move(name), std::move(variant), std::move(variables), std::nullopt);
}

/// The variables of an assignment, in the order given.
inline StringMap Vars(std::initializer_list<std::pair<std::string, std::string>> entries)
{
    StringMap map;
    for (const auto& [key, value] : entries)
        map.Set(key, value);
    return map;
}

} // namespace ExperimentAssignments

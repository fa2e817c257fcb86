#pragma once

#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

struct DravexAssignmentResultExtension
{
    /// The text of an experiment's variable. False, with `value` empty, when the assignment is absent or
    /// has no such variable.
    static bool TryGetVariableValue(const Corvane::Services::DravexAssignmentResult* experiment,
                                    std::string_view variableName, std::string& value)
    {
        value.clear();
        if (!experiment)
            return false;
        const std::string* found = experiment->Variables().Find(variableName);
        if (!found)
            return false;
        value = *found;
        return true;
    }
};

} // namespace Quadrel::Core

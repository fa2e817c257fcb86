#pragma once

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Metrics::Analytics {

/// A precondition of the package: false, with the message handed to the precondition facility, when it fails.
inline bool Holds(bool condition, std::string_view message)
{
    return static_cast<bool>(Core::Preconditions::True(condition, message));
}

} // namespace Corvane::Metrics::Analytics

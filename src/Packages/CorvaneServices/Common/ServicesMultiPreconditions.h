#pragma once

#include "Packages/CorvaneServices/Common/ServicesPreconditions.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services {

/// The same checks, collected into a `MultiPreconditions`.
struct ServicesMultiPreconditions
{
    template <class... Args>
    static Core::PreconditionsResult HasUserAuth(Core::MultiPreconditions& checks, const Args&... args)
    {
        return checks.CheckForFailure(ServicesPreconditions::HasUserAuth(args...));
    }
    template <class... Args>
    static Core::PreconditionsResult HasInternalAuth(Core::MultiPreconditions& checks, const Args&... args)
    {
        return checks.CheckForFailure(ServicesPreconditions::HasInternalAuth(args...));
    }
    template <class... Args>
    static Core::PreconditionsResult HasUserOrInternalAuth(Core::MultiPreconditions& checks, const Args&... args)
    {
        return checks.CheckForFailure(ServicesPreconditions::HasUserOrInternalAuth(args...));
    }
};

} // namespace Corvane::Services

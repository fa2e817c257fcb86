/*
 * Answers the dependency check in a posted task; availability and status are read at the call, so
 * later changes to UnavailableStatus don't alter that answer.
 */
#include "sandbox/Plugins/AppAnalyticsSdk.h"

#include "Runtime/MainLoop.h"

namespace Sandbox {

void AppAnalyticsSdk::CheckDependencies(std::function<void(bool available, std::string status)> done)
{
    const bool available = !UnavailableStatus;
    std::string status = UnavailableStatus.value_or("Available");
    Runtime::MainLoop::Post([done = std::move(done), available, status = std::move(status)] {
        if (done)
            done(available, status);
    });
}

} // namespace Sandbox

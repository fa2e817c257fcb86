#pragma once

#include "Runtime/Async.h"

#include <vector>

namespace Quadrel::Core {

/// Completes once every task has ended, whatever each outcome; the outcomes stay on the tasks themselves.
inline Runtime::Task<> WhenAllEnded(std::vector<Runtime::Task<>> tasks)
{
    const Runtime::TaskCompletionSource<> ended;
    Runtime::WhenAll(std::move(tasks)).Callback([ended](const Runtime::Task<>&) { ended.TrySetResult(); });
    return ended.GetTask();
}

} // namespace Quadrel::Core

#pragma once

#include "Runtime/MainLoop.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace Corvane::Core {

/// One step of an engine routine, run once a frame on the main thread; it answers whether the routine goes on.
using NovumRoutine = std::function<bool()>;

/// Runs engine routines as tasks. At most 256 run at once.
class NovumTaskUtil
{
public:
    static constexpr std::size_t MaxNovumCoroutines = 256;

    /// Steps `routine` once a frame, starting in the next one, until it ends (true) or the token is cancelled
    /// (cancelled). What a step throws ends the routine and fails the task.
    static Task<bool> RunNovumCoroutine(NovumRoutine routine, CancellationToken cancellationToken = {});

    /// Stops every routine; their tasks are cancelled.
    static void Cleanup();
};

} // namespace Corvane::Core

#pragma once

#include "Packages/CorvaneCore/Tasks/INovumTaskRunner.h"

#include "Runtime/Task.h"

#include <optional>

namespace Corvane::Core {

/// Runs engine routines as tasks, and waits for tasks in routines. At most 256 routines run as tasks at once.
class NovumTaskUtil
{
public:
    static constexpr std::size_t MaxNovumCoroutines = 256;

    /// Steps `routine` once a frame, starting in the next one, until it ends (true) or the token is cancelled
    /// (cancelled). What a step throws ends the routine and fails the task.
    static Task<bool> RunNovumCoroutine(NovumRoutine routine, CancellationToken cancellationToken = {});

    /// A routine that goes on until `task` completes or, with a timeout, until that much real time has passed.
    static NovumRoutine ToNovumCoroutine(Task<> task, std::optional<TimeSpan> timeout = std::nullopt);

    /// Stops every routine; their tasks are cancelled.
    static void Cleanup();
};

} // namespace Corvane::Core

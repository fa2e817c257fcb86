#pragma once

#include "Runtime/Task.h"

#include <functional>
#include <optional>
#include <utility>

namespace Quadrel::Core {

// A request that expects one reply is kept as an optional completion: present while it is the one in flight. Each
// helper forgets the completion before its waiters hear of it, so that one of them may start the next request.

template <class T> bool InFlight(const std::optional<TaskCompletionSource<T>>& pending)
{
    return pending && !pending->GetTask().IsCompleted();
}

template <class T> void CancelPending(std::optional<TaskCompletionSource<T>>& pending)
{
    if (const auto cancelled = std::exchange(pending, std::nullopt))
        cancelled->TrySetCanceled();
}

template <class T, class Result> void CompletePending(std::optional<TaskCompletionSource<T>>& pending, Result&& result)
{
    if (const auto completed = std::exchange(pending, std::nullopt))
        completed->TrySetResult(std::forward<Result>(result));
}

/// The task of the initialisation that is running, or of a new one that `start` runs to `running`'s completion. A
/// completion left over from an earlier run is cancelled first.
inline Task<> JoinOrStartInitialization(std::optional<TaskCompletionSource<>>& running,
                                        const std::function<void(const TaskCompletionSource<>&)>& start)
{
    if (running) {
        if (!running->GetTask().IsCompleted())
            return running->GetTask();
        running->TrySetCanceled();
    }
    running.emplace();
    const auto completion = *running;
    start(completion);
    return completion.GetTask();
}

} // namespace Quadrel::Core

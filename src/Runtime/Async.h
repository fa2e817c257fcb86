#pragma once

#include "Runtime/MainLoop.h"
#include "Runtime/Task.h"

#include <vector>

// Waits and joins. The waits complete on the main thread, also when their token is cancelled from another.

namespace Runtime {

/// Completes in the first frame after `delay` of real time.
Task<> Delay(TimeSpan delay, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
/// Tests `condition` now and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Completes when all have: faulted with all their exceptions if any faulted, else cancelled if any was.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Completes with the index of the first to complete, whatever its outcome.
Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks);

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    const TaskCompletionSource<std::vector<T>> source;
    WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end())).Callback([source, tasks](const Task<>& all) {
        if (!all.IsSucceeded())
            return all.IsFaulted() ? source.TrySetException(all.Errors()) : source.TrySetCanceled();
        std::vector<T> results;
        for (const Task<T>& task : tasks)
            results.push_back(task.Result());
        return source.TrySetResult(std::move(results));
    });
    return source.GetTask();
}

/// Runs `function` on a worker thread, where the task also completes.
template <class Function> auto RunOnWorker(Function function)
{
    const TaskCompletionSource<typename Detail::Unwrap<std::invoke_result_t<Function&>>::Type> source;
    MainLoop::PostToWorker([source, function = std::move(function)]() mutable { source.CompleteWith(function); });
    return source.GetTask();
}

} // namespace Runtime

#pragma once

#include "Packages/CorvaneCore/Tasks/ExclusiveQueue.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Runtime/Async.h"

#include <algorithm>
#include <functional>
#include <source_location>

namespace Corvane::Core {

/// Copies the outcome of a completed task into a completion source: its value (the default value when the types
/// differ), its cancellation, or its first error. A pending task is an invalid operation.
template <class Target, class Source>
bool MarshalResults(const TaskCompletionSource<Target>& target, const Task<Source>& source)
{
    if (!source.IsCompleted())
        return target.TrySetException(InvalidOperationException("The source task was not completed"));
    if (source.IsCanceled())
        return target.TrySetCanceled();
    if (source.IsFaulted())
        return target.TrySetException(source.Error());
    if constexpr (std::is_void_v<Target>)
        return target.TrySetResult();
    else if constexpr (std::is_same_v<Target, Source>)
        return target.TrySetResult(source.Result());
    else
        return target.TrySetResult(Target{});
}

namespace Detail {

/// Runs `creator` when the queue gets to it and completes the answer with its task's outcome.
template <class Creator>
auto RunQueued(const std::shared_ptr<ExclusiveQueue>& queue, Creator creator, std::function<void(bool)> finished)
{
    using T = typename Runtime::Detail::Unwrap<std::invoke_result_t<Creator&>>::Type;
    const TaskCompletionSource<T> answer;
    queue->Enqueue([queue, creator = std::move(creator), finished = std::move(finished), answer]() mutable {
        Task<T> started;
        try {
            started = creator();
        } catch (...) {
            started = Task<T>::FromException(std::current_exception());
        }
        started.Callback([queue, finished, answer](const Task<T>& done) {
            MarshalResults(answer, done);
            const bool empty = queue->Finish();
            if (finished)
                finished(empty);
        });
    });
    return answer.GetTask();
}

} // namespace Detail

/// Delays that complete on a dispatcher, joins, and exclusive runs by identifier.
class TaskUtil
{
public:
    static constexpr std::size_t MaxExclusiveTasks = 256;

    using DispatcherFactory = std::function<std::shared_ptr<ThreadDispatcherBase>()>;

    /// The dispatcher that delays without one of their own complete on.
    static void SetThreadDispatcherFactory(DispatcherFactory factory);
    /// The installed factory's dispatcher; else a main-thread dispatcher on the main thread and an immediate one
    /// elsewhere, new on every call.
    static std::shared_ptr<ThreadDispatcherBase> DefaultThreadDispatcher();

    /// Succeeds after `delay` of real time, or is cancelled when the token fires first; completes through the
    /// dispatcher (the default one when none is given).
    static Task<> Delay(TimeSpan delay, CancellationToken cancellationToken = {},
                        std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr);

    /// The first task to complete, whatever its outcome. No tasks, or a missing one, is an argument error.
    template <class T> static Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks)
    {
        if (tasks.empty() || std::ranges::any_of(tasks, [](const Task<T>& task) { return !task; }))
            return Task<Task<T>>::FromException(ArgumentException("The tasks argument contains no tasks."));
        const TaskCompletionSource<Task<T>> first;
        for (const Task<T>& task : tasks)
            task.Callback([first](const Task<T>& done) { first.TrySetResult(done); });
        return first.GetTask();
    }

    /// Completes when all have: with every error if any failed, else cancelled if any was.
    template <class T> static auto WhenAll(std::vector<Task<T>> tasks) { return Runtime::WhenAll(std::move(tasks)); }

    /// Runs task creators one at a time per identifier; without one, the caller's function names the queue. At most
    /// 256 identifiers may be busy at once.
    template <class Creator>
    static auto RunExclusively(Creator taskCreator, std::optional<std::string> id = std::nullopt,
                               std::source_location caller = std::source_location::current())
    {
        using T = typename Runtime::Detail::Unwrap<std::invoke_result_t<Creator&>>::Type;
        const std::string key = id ? *id : caller.function_name();
        const auto queue = ExclusiveQueueFor(key);
        if (!queue)
            return Task<T>::FromException(
                InvalidOperationException("Too many exclusive tasks are created " + std::to_string(MaxExclusiveTasks)));
        return Detail::RunQueued(queue, std::move(taskCreator), [key, queue](bool empty) {
            if (empty)
                ForgetExclusiveQueue(key, queue);
        });
    }

    /// Stops the engine routines, and forgets the exclusive queues and the installed dispatcher factory.
    static void Cleanup();

private:
    static std::shared_ptr<ExclusiveQueue> ExclusiveQueueFor(const std::string& id);
    static void ForgetExclusiveQueue(const std::string& id, const std::shared_ptr<ExclusiveQueue>& queue);
};

} // namespace Corvane::Core

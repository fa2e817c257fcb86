#pragma once

#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvaneCore/Util/Option.h"
#include "Runtime/CancellationSource.h"

#include <atomic>
#include <optional>

// Continuations of tasks with callbacks, error forwarding and time-outs. A continuation runs on the thread that
// completes the task it waits for, or at once when that task has completed; only the time-outs complete through a
// dispatcher. A forwarded failure carries the task's first error.

namespace Corvane::Core {

namespace Detail {

template <class T, class Callback> decltype(auto) CallWithTask(Callback& callback, const Task<T>& task)
{
    if constexpr (std::is_invocable_v<Callback&, const Task<T>&>)
        return callback(task);
    else
        return callback();
}

template <class Value> bool IsSuccessfulResult(const Value& value)
{
    if constexpr (requires { value->IsSuccessful(); })
        return value && value->IsSuccessful();
    else
        return value.IsSuccessful();
}

} // namespace Detail

/// The callback only when `task` succeeded; a failure or a cancellation is passed on.
template <class T, class Callback> auto CallbackOrForwardErrors(const Task<T>& task, Callback callback)
{
    if (!task)
        throw ArgumentException("task");
    return task.Callback([callback = std::move(callback)](const Task<T>& done) mutable {
        if (done.IsCanceled())
            throw CanceledException();
        if (done.IsFaulted())
            std::rethrow_exception(done.Error());
        return Detail::CallWithTask(callback, done);
    });
}

/// The same, answered through `target`, which the callback may complete itself; what it leaves open takes the
/// continuation's outcome.
template <class T, class Target, class Callback>
Task<Target> CallbackOrForwardErrors(const Task<T>& task, const TaskCompletionSource<Target>& target, Callback callback)
{
    CallbackOrForwardErrors(task, std::move(callback)).Callback([target](const auto& inner) {
        MarshalResults(target, inner);
    });
    return target.GetTask();
}

/// `CallbackOrForwardErrors`; the logger and its text are accepted for the callers' sake and nothing is written.
template <class T, class Logger, class Callback>
auto CallbackOrLogErrors(const Task<T>& task, const Logger&, std::string_view, Callback callback)
{
    return CallbackOrForwardErrors(task, std::move(callback));
}

template <class T, class Target, class Logger, class Callback>
Task<Target> CallbackOrLogErrors(const Task<T>& task, const Logger&, std::string_view,
                                 const TaskCompletionSource<Target>& target, Callback callback)
{
    return CallbackOrForwardErrors(task, target, std::move(callback));
}

/// For a task of a `Result`: the callback only when the result is a success; otherwise the answer is the default
/// value and the callback is not called. Nothing is written.
template <class T, class Logger, class Callback>
auto CallbackOrLogIfUnsuccessful(const Task<T>& task, const Logger&, std::string_view, Callback callback)
{
    using Returned = std::decay_t<decltype(Detail::CallWithTask(callback, task))>;
    using Value = typename Runtime::Detail::Unwrap<Returned>::Type;
    return CallbackOrForwardErrors(task, [callback = std::move(callback)](const Task<T>& done) mutable -> Task<Value> {
        if (!Detail::IsSuccessfulResult(done.Result())) {
            if constexpr (std::is_void_v<Value>)
                return Task<>::Completed();
            else
                return Task<Value>::FromResult(Value{});
        }
        if constexpr (Runtime::Detail::Unwrap<Returned>::IsTask)
            return Detail::CallWithTask(callback, done);
        else if constexpr (std::is_void_v<Value>) {
            Detail::CallWithTask(callback, done);
            return Task<>::Completed();
        } else
            return Task<Value>::FromResult(Detail::CallWithTask(callback, done));
    });
}

/// Passes on the failure or the cancellation of `task`, and otherwise succeeds. Nothing is written.
template <class T, class Logger> Task<> LogIfAnyErrors(const Task<T>& task, const Logger&, std::string_view = {})
{
    return CallbackOrForwardErrors(task, [] {});
}

/// The outcome of the inner task, once the outer one has yielded it.
template <class T> Task<T> SynchronousUnwrap(const Task<Task<T>>& task)
{
    return task.Then([](const Task<T>& inner) { return inner; });
}

/// Calls `action(task, timedOut)` when `task` completes or, first, when `timeout` passes on the dispatcher or
/// `forceTimeout` fires. The answer is cancelled on a time-out and otherwise takes the outcome of `task`; what
/// `action` throws fails it. A timeout of zero or less never times out.
template <class T, class Action>
Task<T> CallbackWithTimeout(const Task<T>& task, Action action, TimeSpan timeout,
                            std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr,
                            CancellationToken forceTimeout = {})
{
    if (!task)
        throw ArgumentException("task");
    const TaskCompletionSource<T> answer;
    if (timeout <= TimeSpan::Zero()) {
        task.Callback([answer, action = std::move(action)](const Task<T>& done) mutable {
            try {
                action(done, false);
            } catch (...) {
                answer.TrySetException(std::current_exception());
                return;
            }
            MarshalResults(answer, done);
        });
        return answer.GetTask();
    }
    // Whichever comes first wins the right to finish; the other finds nothing left to do. The task's own
    // continuation must not hold the task (it would keep itself alive for as long as it is pending), so the task
    // reaches `action` through the continuation that completes it, or through the time-out that holds it.
    struct Race
    {
        std::atomic<bool> Claimed = false;
        std::function<void(const Task<T>&, bool)> Finish;

        void Once(const Task<T>& awaited, bool timedOut)
        {
            if (Claimed.exchange(true))
                return;
            const auto finish = std::exchange(Finish, nullptr);
            finish(awaited, timedOut);
        }
    };
    const auto race = std::make_shared<Race>();
    const CancellationSource delayCancellation;
    const auto forcing = std::make_shared<std::atomic<SubscriptionId>>(SubscriptionId::None);
    race->Finish = [answer, action = std::move(action), delayCancellation, forceTimeout,
                    forcing](const Task<T>& awaited, bool timedOut) mutable {
        forceTimeout.Unregister(forcing->load());
        if (!timedOut)
            delayCancellation.Cancel();
        try {
            action(awaited, timedOut);
        } catch (...) {
            answer.TrySetException(std::current_exception());
            return;
        }
        if (timedOut)
            answer.TrySetCanceled();
        else
            MarshalResults(answer, awaited);
    };
    TaskUtil::Delay(timeout, delayCancellation.Token(), std::move(threadDispatcher))
        .Callback([race, task](const Task<>& elapsed) {
            if (elapsed.IsSucceeded())
                race->Once(task, true);
        });
    forcing->store(forceTimeout.Register([race, task] { race->Once(task, true); }));
    task.Callback([race](const Task<T>& done) { race->Once(done, false); });
    return answer.GetTask();
}

/// `task` itself when it completes before `duration` passes on the dispatcher; cancelled otherwise.
template <class T>
Task<Task<T>> Timeout(const Task<T>& task, TimeSpan duration,
                      std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr)
{
    const CancellationSource delayCancellation;
    const TaskCompletionSource<Task<T>> answer;
    task.Callback([answer, delayCancellation](const Task<T>& done) {
        if (answer.TrySetResult(done))
            delayCancellation.Cancel();
    });
    TaskUtil::Delay(duration, delayCancellation.Token(), std::move(threadDispatcher))
        .Callback([answer](const Task<>& elapsed) {
            if (elapsed.IsSucceeded())
                answer.TrySetCanceled();
        });
    return answer.GetTask();
}

namespace Detail {

template <class T, class Wrap>
auto WithTimeoutAs(const Task<T>& task, TimeSpan timeout, std::optional<CancellationSource> taskCancellation,
                   std::shared_ptr<ThreadDispatcherBase> threadDispatcher, Wrap wrap)
{
    using Answer = decltype(wrap(std::optional<T>()));
    const auto giveUp = [taskCancellation] {
        if (taskCancellation)
            taskCancellation->Cancel();
    };
    if (timeout < TimeSpan::Zero())
        return Task<Answer>::FromException(ArgumentOutOfRangeException("wrong timeout: " + timeout.ToString()));
    if (timeout == TimeSpan::Zero()) {
        if (task.IsSucceeded())
            return Task<Answer>::FromResult(wrap(std::optional<T>(task.Result())));
        giveUp();
        return Task<Answer>::FromResult(wrap(std::optional<T>()));
    }
    return Timeout(task, timeout, std::move(threadDispatcher)).Callback([giveUp, wrap](const Task<Task<T>>& raced) {
        if (raced.IsSucceeded() && raced.Result().IsSucceeded())
            return wrap(std::optional<T>(raced.Result().Result()));
        giveUp();
        return wrap(std::optional<T>());
    });
}

} // namespace Detail

/// The value of `task` when it succeeds within `timeout`; otherwise none, and `taskCancellation` is cancelled so
/// that the producer can stop. A timeout of zero does not wait; a negative one is an argument error.
template <class T>
Task<Option<T>> WithTimeout(const Task<T>& task, TimeSpan timeout,
                            std::optional<CancellationSource> taskCancellation = std::nullopt,
                            std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr)
{
    return Detail::WithTimeoutAs(
        task, timeout, std::move(taskCancellation), std::move(threadDispatcher),
        [](std::optional<T> value) { return value ? Option<T>::Some(std::move(*value)) : Option<T>::None(); });
}

/// The same with an empty optional for none.
template <class T>
Task<std::optional<T>> WithTimeoutStruct(const Task<T>& task, TimeSpan timeout,
                                         std::optional<CancellationSource> taskCancellation = std::nullopt,
                                         std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr)
{
    return Detail::WithTimeoutAs(task, timeout, std::move(taskCancellation), std::move(threadDispatcher),
                                 [](std::optional<T> value) { return value; });
}

/// Blocks until `task` completes or `timeout` passes, whatever its outcome. Never for a task that needs the waiting
/// thread to complete.
template <class T> void SafeWait(const Task<T>& task, TimeSpan timeout)
{
    static_cast<void>(task.Wait(timeout));
}

} // namespace Corvane::Core

#pragma once

#include "Runtime/CancellationToken.h"
#include "Runtime/TaskState.h"

#include <coroutine>
#include <optional>
#include <type_traits>

namespace Runtime {

template <class T = void> class Task;
template <class T = void> class TaskCompletionSource;

namespace Detail {

struct Nothing
{};

template <class T> using Stored = std::conditional_t<std::is_void_v<T>, Nothing, T>;

template <class T> struct TaskValue final : TaskState
{
    std::optional<Stored<T>> Value;
};

template <class T> struct Unwrap
{
    using Type = T;
    static constexpr bool IsTask = false;
};

template <class T> struct Unwrap<Task<T>>
{
    using Type = T;
    static constexpr bool IsTask = true;
};

template <class T> class Promise;
template <class T> class Awaiter;

/// What every task can tell, whatever its result type.
class TaskBase
{
public:
    /// False for a default-made task, which stands for "no task".
    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const TaskBase&) const = default;

    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    /// The first exception of a faulted task; null otherwise.
    std::exception_ptr Error() const;
    std::vector<std::exception_ptr> Errors() const { return State().Errors(); }

    /// Blocks the thread until the task completes or the wall-clock time-out passes. Never for a task that needs the
    /// waiting thread to complete.
    bool Wait(TimeSpan timeout = TimeSpan::MaxValue()) const { return State().Wait(timeout); }

    /// Lets the task run on by itself; if it faults, its exception is reported.
    void Forget() const;

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    TaskState& State() const;

    std::shared_ptr<TaskState> _state;
};

} // namespace Detail

/// A shared handle to work that ends once: succeeded, faulted or cancelled. Dropping the handle cancels nothing.
///
/// As a coroutine's return type it runs eagerly to its first pending await and always resumes on the main thread.
/// A member coroutine of a shared `Object` keeps its owner alive; that of any other `Object` is cancelled instead of
/// resumed once the owner is gone. Take a coroutine's parameters by value, and never make a capturing lambda one.
template <class T> class Task : public Detail::TaskBase
{
public:
    using ResultType = T;
    using promise_type = Detail::Promise<T>;

    Task() = default;
    Task(std::nullptr_t) {}

    /// Any task can be seen as one without a result.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : TaskBase(other)
    {}

    static Task Completed()
        requires std::is_void_v<T>
    {
        return FromResult({});
    }

    static Task FromResult(Detail::Stored<T> value)
    {
        return Settled([&](auto& source) { source.TrySetResult(std::move(value)); });
    }

    template <class E> static Task FromException(E error)
    {
        return Settled([&](auto& source) { source.TrySetException(std::move(error)); });
    }

    static Task Canceled()
    {
        return Settled([](auto& source) { source.TrySetCanceled(); });
    }

    /// The result of a task that succeeded. Throws its exception, a cancellation, or that it is still pending.
    decltype(auto) Result() const
    {
        State().ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return std::as_const(*static_cast<Detail::TaskValue<T>&>(*_state).Value);
    }

    /// Calls `function` with this task (or with nothing) when it completes, whatever the outcome: inline on the
    /// completing thread, or at once. The answer completes with what it returns or throws; a task is unwrapped.
    template <class Function> auto Callback(Function function) const
    {
        return Chain(Adapt(std::move(function)), [](Action run, const auto&) { run(); });
    }

    /// Like `Callback`, but on success only and with the result; a fault or a cancellation is passed on.
    template <class Function> auto Then(Function function) const
    {
        return Callback([function = std::move(function)](const Task& done) mutable {
            if constexpr (std::is_invocable_v<Function&>) {
                done.Result();
                return function();
            } else {
                return function(done.Result());
            }
        });
    }

    /// Like `Callback`, but always queued for the main thread. A token cancelled by then stops it.
    template <class Function> auto ContinueOnMainThread(Function function, CancellationToken token = {}) const
    {
        return Chain(Adapt(std::move(function)), [token](Action run, const auto& next) {
            Detail::PostUnlessCanceled(std::move(run), token, [next] { next.TrySetCanceled(); });
        });
    }

    Detail::Awaiter<T> operator co_await() const& { return Detail::Awaiter<T>(_state); }
    Detail::Awaiter<T> operator co_await() && { return Detail::Awaiter<T>(std::move(_state)); }

private:
    friend class TaskCompletionSource<T>;
    friend class Detail::Awaiter<T>;

    explicit Task(std::shared_ptr<Detail::TaskState> state) : TaskBase(std::move(state)) {}

    template <class Settle> static Task Settled(Settle settle)
    {
        const TaskCompletionSource<T> source;
        settle(source);
        return source.GetTask();
    }

    template <class Function> static auto Adapt(Function function)
    {
        if constexpr (std::is_invocable_v<Function&, const Task&>)
            return function;
        else
            return [function = std::move(function)](const Task&) mutable { return function(); };
    }

    template <class Function, class Schedule> auto Chain(Function function, Schedule schedule) const
    {
        using Returned = std::decay_t<std::invoke_result_t<Function&, const Task&>>;
        const TaskCompletionSource<typename Detail::Unwrap<Returned>::Type> next;
        State().Continue([function = std::move(function), schedule, next](const Detail::SharedState& state) mutable {
            schedule([function = std::move(function), next,
                      done = Task(state)]() mutable { next.CompleteWith([&] { return function(done); }); },
                     next);
        });
        return next.GetTask();
    }
};

/// The completing end of a task. Copies share one task; the first completion wins and runs the continuations before
/// it returns. The `Set` forms throw when they lose.
template <class T> class TaskCompletionSource
{
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    bool TrySetResult(Detail::Stored<T> value) const
    {
        if (!_state->Claim())
            return false;
        _state->Value.emplace(std::move(value));
        Detail::TaskState::Publish(_state, TaskStatus::Succeeded, {});
        return true;
    }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TrySetResult({});
    }

    bool TrySetException(std::exception_ptr error) const { return TrySetException(std::vector{std::move(error)}); }
    bool TrySetException(std::vector<std::exception_ptr> errors) const
    {
        return Detail::TaskState::Fail(_state, TaskStatus::Faulted, std::move(errors));
    }

    template <std::derived_from<std::exception> E> bool TrySetException(E error) const
    {
        return TrySetException(std::make_exception_ptr(std::move(error)));
    }

    bool TrySetCanceled() const { return Detail::TaskState::Fail(_state, TaskStatus::Canceled, {}); }

    /// Takes over the outcome of a completed task.
    bool TrySetFrom(const Task<T>& done) const
    {
        if (!done.IsSucceeded())
            return Detail::TaskState::Fail(_state, done.Status(), done.Errors());
        if constexpr (std::is_void_v<T>)
            return TrySetResult();
        else
            return TrySetResult(done.Result());
    }

    /// Completes with whatever `function` returns or throws; a returned task is followed to its end.
    template <class Function> void CompleteWith(Function&& function) const
    {
        using Returned = std::decay_t<std::invoke_result_t<Function&>>;
        try {
            if constexpr (Detail::Unwrap<Returned>::IsTask) {
                function().State().Continue(
                    [self = *this](const Detail::SharedState& state) { self.TrySetFrom(Task<T>(state)); });
            } else if constexpr (std::is_void_v<Returned>) {
                function();
                TrySetResult();
            } else {
                TrySetResult(function());
            }
        } catch (const CanceledException&) {
            TrySetCanceled();
        } catch (...) {
            TrySetException(std::current_exception());
        }
    }

    void SetResult(Detail::Stored<T> value) const { Detail::RequireFirst(TrySetResult(std::move(value))); }
    void SetResult() const
        requires std::is_void_v<T>
    {
        SetResult({});
    }
    template <class E> void SetException(E error) const { Detail::RequireFirst(TrySetException(std::move(error))); }
    void SetCanceled() const { Detail::RequireFirst(TrySetCanceled()); }

private:
    std::shared_ptr<Detail::TaskValue<T>> _state = std::make_shared<Detail::TaskValue<T>>();
};

namespace Detail {

template <class T> class Awaiter : public AwaiterBase
{
public:
    using AwaiterBase::AwaiterBase;

    template <std::derived_from<PromiseBase> P> bool await_suspend(std::coroutine_handle<P> coroutine)
    {
        return Suspend(coroutine, coroutine.promise());
    }

    T await_resume() const { return Task<T>(_state).Result(); }
};

/// Holds the outcome until the coroutine's locals are gone, so that no continuation sees them half alive.
template <class T> class PromiseOf : public PromiseBase
{
public:
    using PromiseBase::PromiseBase;

    ~PromiseOf()
    {
        if (_error && !Holds<CanceledException>(_error))
            _source.TrySetException(_error);
        else if (_value && !_error)
            _source.TrySetResult(std::move(*_value));
        else if (!IsAbandoned())
            _source.TrySetCanceled();
    }

    Task<T> get_return_object() const { return _source.GetTask(); }

protected:
    std::optional<Stored<T>> _value;

private:
    TaskCompletionSource<T> _source;
};

template <class T> class Promise : public PromiseOf<T>
{
public:
    using PromiseOf<T>::PromiseOf;

    void return_value(T value) { this->_value.emplace(std::move(value)); }
};

template <> class Promise<void> : public PromiseOf<void>
{
public:
    using PromiseOf<void>::PromiseOf;

    void return_void() { _value.emplace(); }
};

} // namespace Detail
} // namespace Runtime

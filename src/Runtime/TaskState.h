#pragma once

#include "Runtime/CancellationToken.h"
#include "Runtime/TimeSpan.h"

#include <atomic>
#include <coroutine>
#include <mutex>
#include <vector>

// The machinery behind Task.h that does not depend on a result type.

namespace Runtime {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {

class TaskState;
using SharedState = std::shared_ptr<TaskState>;

/// The outcome of a task and the continuations that wait for it.
class TaskState : public std::enable_shared_from_this<TaskState>
{
public:
    using Continuation = std::function<void(const SharedState&)>;

    TaskState();
    ~TaskState();

    TaskStatus Status() const { return _status; }
    std::vector<std::exception_ptr> Errors() const;
    void ThrowUnlessSucceeded() const;
    bool Wait(TimeSpan timeout);

    /// Runs `continuation` at completion, in the order of registration, or at once.
    void Continue(Continuation continuation);
    /// Stores `continuation` only while the task is pending.
    bool ContinueLater(Continuation& continuation);

    /// Wins the right to complete the task, which `Publish` then does.
    bool Claim() { return !_claimed.exchange(true); }
    static void Publish(SharedState state, TaskStatus status, std::vector<std::exception_ptr> errors);
    static bool Fail(SharedState state, TaskStatus status, std::vector<std::exception_ptr> errors);

private:
    std::mutex _mutex;
    std::atomic<bool> _claimed = false;
    std::atomic<TaskStatus> _status = TaskStatus::Pending;
    std::vector<std::exception_ptr> _errors;
    std::vector<Continuation> _continuations;
};

/// Ties a coroutine to the object whose member it is.
class PromiseBase
{
public:
    PromiseBase() = default;

    template <class First, class... Rest> explicit PromiseBase(First& first, Rest&...)
    {
        if constexpr (requires { static_cast<const Object*>(&first); })
            Bind(first);
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

    bool IsOwnerGone() const { return _hasOwner && _ownerLifetime.expired(); }
    bool IsAbandoned() const { return _abandoned; }
    void Abandon() { _abandoned = true; }

protected:
    std::exception_ptr _error;

private:
    void Bind(const Object& owner);

    std::shared_ptr<const Object> _sharedOwner;
    Lifetime _ownerLifetime;
    bool _hasOwner = false;
    bool _abandoned = false;
};

/// While suspended, the awaited task owns the coroutine and not the other way round: when nobody is left who could
/// complete the task, the coroutine is freed and lets go of its owner.
class AwaiterBase
{
public:
    explicit AwaiterBase(SharedState state);

    bool await_ready() const;

protected:
    bool Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise);

    SharedState _state;
};

void RequireFirst(bool completed);
void PostUnlessCanceled(Action run, CancellationToken token, Action canceled);

/// Frees the coroutines that are still suspended when a run of the app ends, without running anything that waits for
/// them.
void AbandonCoroutines();

} // namespace Detail
} // namespace Runtime

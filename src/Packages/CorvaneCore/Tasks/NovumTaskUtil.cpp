/*
 * Bridges frame-stepped routines and tasks in both directions. A routine run as a task gets a
 * registry entry with its completion source, and a wrapper that the runner steps. The last step,
 * the token's callback and a clean-up can each end it; whichever takes the entry out of the
 * registry first decides the task's outcome.
 */
#include "Packages/CorvaneCore/Tasks/NovumTaskUtil.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Tasks/NovumTaskRunnerComponent.h"
#include "Packages/CorvaneCore/Tasks/NovumTaskRunnerProvider.h"

#include "Platform/Scene/Routine.h"

#include "Runtime/Handle.h"
#include "Runtime/IClock.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Core {

namespace {

struct Routine
{
    TaskCompletionSource<bool> Completion;
    CancellationToken Token;
    SubscriptionId Registration = SubscriptionId::None;
};

/// The routines that run as tasks, by identifier, so that a cancellation or a clean-up finds them from any thread.
class RoutineRegistry final : public Object
{
public:
    // Cancels what is left, so that nobody goes on waiting for a task whose routine can no longer
    // finish.
    ~RoutineRegistry() override { Cleanup(); }

    std::optional<std::uint64_t> Add(CancellationToken token, Task<bool>& task)
    {
        const std::scoped_lock lock(_mutex);
        // Checked before inserting: with 255 entries one more is added, with 256 the call is
        // refused and `task` stays unset.
        if (!Preconditions::False(_routines.size() >= NovumTaskUtil::MaxNovumCoroutines,
                                  "Too many Novum coroutines are created {0}", _routines.size()))
            return std::nullopt;
        const std::uint64_t id = ++_lastId;
        Routine& routine = _routines[id];
        routine.Token = std::move(token);
        // Fetched under the lock, because a clean-up on another thread may remove the entry once
        // the lock is released.
        task = routine.Completion.GetTask();
        return id;
    }

    void SetRegistration(std::uint64_t id, SubscriptionId registration)
    {
        const std::scoped_lock lock(_mutex);
        // The entry may already be gone, taken by the token's callback or a clean-up before the
        // registration came back; then nothing is stored.
        if (const auto found = _routines.find(id); found != _routines.end())
            found->second.Registration = registration;
    }

    bool IsRunning(std::uint64_t id)
    {
        const std::scoped_lock lock(_mutex);
        return _routines.contains(id);
    }

    /// Takes the routine out, if it still runs, and answers it.
    std::optional<Routine> Take(std::uint64_t id)
    {
        // Finding and erasing under one lock lets a single caller win; a second one with the same
        // id gets nothing and must leave the task alone.
        const std::scoped_lock lock(_mutex);
        const auto found = _routines.find(id);
        if (found == _routines.end())
            return std::nullopt;
        Routine routine = std::move(found->second);
        _routines.erase(found);
        return routine;
    }

    void Cleanup()
    {
        std::map<std::uint64_t, Routine> stopped;
        {
            const std::scoped_lock lock(_mutex);
            // Swapped out so that unregistering and completing happen without the lock; a callback
            // that comes back to the registry would otherwise wait for a mutex its own thread
            // holds.
            stopped.swap(_routines);
        }
        for (auto& [id, routine] : stopped) {
            routine.Token.Unregister(routine.Registration);
            routine.Completion.TrySetCanceled();
        }
    }

private:
    std::mutex _mutex;
    std::map<std::uint64_t, Routine> _routines;
    std::uint64_t _lastId = 0;
};

} // namespace

Task<bool> NovumTaskUtil::RunNovumCoroutine(NovumRoutine routine, CancellationToken cancellationToken)
{
    // A token cancelled beforehand takes no place in the registry, and the routine never steps.
    if (cancellationToken.IsCanceled())
        return Task<bool>::Canceled();
    RoutineRegistry& registry = RunScoped<RoutineRegistry>();
    // Both lambdas below may outlive the registry, so they hold a handle and do nothing once it no
    // longer locks.
    const Handle<RoutineRegistry> weak(&registry);
    Task<bool> task;
    const std::optional<std::uint64_t> id = registry.Add(cancellationToken, task);
    if (!id)
        return Task<bool>::FromException(InvalidOperationException("Too many Novum coroutines are created."));
    registry.SetRegistration(*id, cancellationToken.Register([id = *id, weak] {
        if (const auto owner = weak.Lock())
            if (auto canceled = owner->Take(id))
                canceled->Completion.TrySetCanceled();
    }));
    // The wrapper: one step a frame until the routine ends, fails or is no longer registered (cancelled).
    NovumTaskRunnerProvider::Get().StartCoroutine([id = *id, weak, routine = std::move(routine)] {
        const auto owner = weak.Lock();
        if (!owner || !owner->IsRunning(id))
            return false;
        bool goesOn = false;
        std::exception_ptr failure;
        try {
            goesOn = routine();
        } catch (...) {
            failure = std::current_exception();
        }
        if (goesOn && !failure)
            return true;
        // A cancellation during the step may have taken the entry; its outcome then stands, and
        // the step's result or exception is dropped.
        if (auto finished = owner->Take(id)) {
            finished->Token.Unregister(finished->Registration);
            if (failure)
                finished->Completion.TrySetException(failure);
            else
                finished->Completion.TrySetResult(true);
        }
        return false;
    });
    return task;
}

NovumRoutine NovumTaskUtil::ToNovumCoroutine(Task<> task, std::optional<TimeSpan> timeout)
{
    // Fixed when the routine is made, not at its first step: made at 10 s with a timeout of 5 s,
    // it ends at the first step at or after 15 s.
    std::optional<TimeSpan> deadline;
    if (timeout)
        deadline = Clock::Current().Elapsed() + *timeout;
    return [task = std::move(task), deadline] {
        // A missing task, a completed one and a passed deadline all end the routine alike, so the
        // caller must look at the task to tell them apart.
        return task && !task.IsCompleted() && (!deadline || Clock::Current().Elapsed() < *deadline);
    };
}

void NovumTaskUtil::Cleanup()
{
    if (!MainLoop::Exists())
        return;
    RunScoped<RoutineRegistry>().Cleanup();
    NovumTaskRunnerComponent::Cleanup();
}

} // namespace Corvane::Core

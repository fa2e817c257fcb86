/*
 * Completes tasks, runs what was chained to them, and suspends and resumes the coroutines that
 * await them. Completing swaps the continuations out under the state's lock and runs them after it
 * is released; a coroutine's await is one such continuation. Each suspended coroutine is
 * registered under an id, which its continuation holds in a Resumption. Resuming, withdrawing,
 * dropping the Resumption and the final abandoning all take the entry out first, so that two of
 * them cannot use the same handle.
 */
#include "Runtime/Task.h"

#include "Runtime/MainLoop.h"

#include <chrono>
#include <future>
#include <map>

namespace Runtime::Detail {
namespace {

/// The coroutines that wait for a task. Whoever takes one out is the only one to resume or destroy it.
class SuspendedCoroutines
{
public:
    struct Entry
    {
        std::coroutine_handle<> Coroutine;
        PromiseBase* Promise;
    };

    static SuspendedCoroutines& Instance()
    {
        // Never deleted, so that coroutines can still be taken out while static objects are being
        // destroyed.
        static auto* const instance = new SuspendedCoroutines;
        return *instance;
    }

    std::uint64_t Add(Entry entry)
    {
        const std::scoped_lock lock(_mutex);
        _entries.emplace(++_lastId, entry);
        return _lastId;
    }

    std::optional<Entry> Take(std::uint64_t id)
    {
        const std::scoped_lock lock(_mutex);
        auto node = _entries.extract(id);
        return node ? std::optional(node.mapped()) : std::nullopt;
    }

    std::optional<Entry> TakeNewest()
    {
        const std::scoped_lock lock(_mutex);
        if (_entries.empty())
            return std::nullopt;
        return _entries.extract(std::prev(_entries.end())).mapped();
    }

private:
    std::mutex _mutex;
    std::map<std::uint64_t, Entry> _entries;
    std::uint64_t _lastId = 0;
};

void Abandon(const SuspendedCoroutines::Entry& entry)
{
    // Marked first, because destroying the frame destroys the promise, which would otherwise
    // cancel its task and run the continuations.
    entry.Promise->Abandon();
    entry.Coroutine.destroy();
}

/// The right to resume one suspended coroutine. If that is never used, the coroutine is freed on the main thread.
class Resumption
{
public:
    Resumption(std::uint64_t id, SharedState& slot) : _id(id), _slot(slot) {}
    Resumption(const Resumption&) = delete;
    Resumption& operator=(const Resumption&) = delete;

    ~Resumption()
    {
        if (_used)
            return;
        // Later, because the task may be dying inside a method of the owner that only the coroutine keeps alive.
        MainLoop::Post([id = _id] {
            if (const auto entry = SuspendedCoroutines::Instance().Take(id))
                Abandon(*entry);
        });
    }

    void Withdraw(SharedState state)
    {
        _used = true;
        // The coroutine goes on without suspending, so its handle must no longer be found here.
        SuspendedCoroutines::Instance().Take(_id);
        _slot = std::move(state);
    }

    void Resume(const SharedState& state)
    {
        _used = true;
        const auto entry = SuspendedCoroutines::Instance().Take(_id);
        // The slot lies in the coroutine's frame. If someone else took the entry, the frame may be
        // gone and the slot must not be written.
        if (!entry)
            return;
        _slot = state;
        if (entry->Promise->IsOwnerGone())
            entry->Coroutine.destroy();
        else
            entry->Coroutine.resume();
    }

private:
    std::uint64_t _id;
    SharedState& _slot;
    bool _used = false;
};

[[noreturn]] void ThrowAbsent()
{
    throw NullReferenceException("There is no task");
}

} // namespace

TaskState::TaskState() = default;
TaskState::~TaskState() = default;

std::vector<std::exception_ptr> TaskState::Errors() const
{
    return Status() == TaskStatus::Faulted ? _errors : std::vector<std::exception_ptr>();
}

void TaskState::ThrowUnlessSucceeded() const
{
    switch (Status()) {
    case TaskStatus::Succeeded: return;
    case TaskStatus::Faulted: std::rethrow_exception(_errors.front());
    case TaskStatus::Canceled: throw CanceledException("A task was canceled.");
    case TaskStatus::Pending: throw InvalidOperationException("The task has not completed");
    }
}

bool TaskState::Wait(TimeSpan timeout)
{
    // Shared with the continuation, which may still run after a time-out has ended this call.
    const auto signal = std::make_shared<std::promise<void>>();
    const std::future<void> completed = signal->get_future();
    Continue([signal](const SharedState&) { signal->set_value(); });
    if (timeout == TimeSpan::MaxValue())
        completed.wait();
    else
        completed.wait_for(std::chrono::duration<double>(timeout.TotalSeconds()));
    return Status() != TaskStatus::Pending;
}

bool TaskState::ContinueLater(Continuation& continuation)
{
    const std::scoped_lock lock(_mutex);
    // Checked under the lock that Publish holds while it completes, so a continuation is either
    // stored in time or refused. A refused one is not moved from, and Continue can still run it.
    if (Status() != TaskStatus::Pending)
        return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

void TaskState::Continue(Continuation continuation)
{
    if (!ContinueLater(continuation))
        continuation(shared_from_this());
}

void TaskState::Publish(SharedState state, TaskStatus status, std::vector<std::exception_ptr> errors)
{
    std::vector<Continuation> continuations;
    {
        const std::scoped_lock lock(state->_mutex);
        // The errors go in before the status, because readers look at the status without this
        // lock.
        state->_errors = std::move(errors);
        state->_status = status;
        continuations.swap(state->_continuations);
    }
    for (const Continuation& continuation : continuations)
        Guarded([&] { continuation(state); });
}

bool TaskState::Fail(SharedState state, TaskStatus status, std::vector<std::exception_ptr> errors)
{
    if (status == TaskStatus::Pending)
        throw InvalidOperationException("The task has not completed");
    if (!state->Claim())
        return false;
    std::erase(errors, nullptr);
    // A faulted state must hold at least one error: ThrowUnlessSucceeded and Error take the front
    // one.
    if (status == TaskStatus::Faulted && errors.empty())
        errors.push_back(std::make_exception_ptr(Exception("The task failed")));
    Publish(std::move(state), status, std::move(errors));
    return true;
}

TaskState& TaskBase::State() const
{
    if (!_state)
        ThrowAbsent();
    return *_state;
}

std::exception_ptr TaskBase::Error() const
{
    return IsFaulted() ? Errors().front() : nullptr;
}

void TaskBase::Forget() const
{
    if (!_state)
        return;
    _state->Continue([](const SharedState& state) {
        for (const auto& error : state->Errors())
            ReportException(error);
    });
}

void PromiseBase::Bind(const Object& owner)
{
    // Null when no shared_ptr owns the object; the watch is then all that is kept of it.
    _sharedOwner = owner.weak_from_this().lock();
    _ownerLifetime = owner.Watch();
    _hasOwner = true;
}

AwaiterBase::AwaiterBase(SharedState state) : _state(std::move(state))
{
    if (!_state)
        ThrowAbsent();
}

bool AwaiterBase::await_ready() const
{
    return _state->Status() != TaskStatus::Pending;
}

bool AwaiterBase::Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise)
{
    // The awaiter lets go of the task while suspended, or the frame and the task could keep each
    // other alive and a task dropped by its last holder would never free the coroutine. Resume
    // puts the state back for await_resume.
    SharedState state = std::move(_state);
    const auto resumption =
        std::make_shared<Resumption>(SuspendedCoroutines::Instance().Add({coroutine, &promise}), _state);
    TaskState::Continuation resume = [resumption](const SharedState& done) {
        MainLoop::Invoke([resumption, done] { resumption->Resume(done); });
    };
    // Once the continuation is stored, the coroutine may be resumed and this awaiter destroyed at
    // any moment, so nothing of it is touched on that path.
    if (state->ContinueLater(resume))
        return true;
    resumption->Withdraw(std::move(state));
    return false;
}

void RequireFirst(bool completed)
{
    if (!completed)
        throw InvalidOperationException("The task has already completed");
}

void PostUnlessCanceled(Action run, CancellationToken token, Action canceled)
{
    MainLoop::Post([run = std::move(run), token = std::move(token), canceled = std::move(canceled)] {
        // The token is read when the queued action runs, so a cancellation that came while it
        // waited still counts.
        token.IsCanceled() ? canceled() : run();
    });
}

void AbandonCoroutines()
{
    // Taken one at a time, because destroying a frame may add or remove other entries.
    while (const auto entry = SuspendedCoroutines::Instance().TakeNewest())
        Abandon(*entry);
}

} // namespace Runtime::Detail

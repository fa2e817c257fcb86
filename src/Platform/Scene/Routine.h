#pragma once

#include "Platform/Scene/RoutineHandle.h"
#include "Runtime/Task.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace Platform {

class Component;

namespace Detail {
struct RoutineState;
}

/// What a routine can wait for, besides any `Task`.
namespace Wait {

/// Resumes in the next frame.
struct Frame
{};
/// Resumes at the end of this frame, after everything has been drawn.
struct EndOfFrame
{};
/// Resumes once this much game time has passed.
struct Seconds
{
    double Value;
};
/// Resumes once this much real time has passed, time in the background included.
struct RealSeconds
{
    double Value;
};
/// Resumes at the clock's next whole second of real time, where the timer rhythm beats too, so that every countdown
/// that steps on it changes in one frame with the others and with the rhythm.
struct NextWholeSecond
{};
/// Resumes in the first frame in which the condition holds; it is first tested in the next frame.
struct Until
{
    std::function<bool()> Condition;
};

} // namespace Wait

/// A coroutine that runs on the frame loop for a component, as long as its node stays active.
///
/// `Component::StartRoutine` runs it at once up to its first wait. It dies, without running further, when the node
/// is deactivated or destroyed, or when it is stopped; its locals are destroyed then. An exception that leaves it is
/// reported and ends it. It waits only with `co_await`: for one of the `Wait` kinds or for a `Task`.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// A routine that was never started is freed without running.
    ~Routine();

private:
    friend class Component;
    explicit Routine(Handle coroutine) : _coroutine(coroutine) {}

    Handle _coroutine;
};

namespace Detail {

enum class WaitKind { None, Frame, EndOfFrame, GameTime, RealTime, Condition, Task };

/// A started routine: what it waits for, and whether it may still run. Owned by its component and by the scheduler.
struct RoutineState : std::enable_shared_from_this<RoutineState>
{
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    /// Frees the coroutine if it is still suspended.
    ~RoutineState();

    /// Ends the routine: at once when it is suspended, at its next wait when it is running.
    void Stop();
    /// Runs the routine until its next wait or its end. Does nothing once it is stopped.
    void Resume();
    /// Resumes on the main thread a routine that waits for a task.
    static void ResumeAfterTask(std::weak_ptr<RoutineState> weak);
    bool IsAlive() const { return Coroutine && !Stopped; }

    std::coroutine_handle<> Coroutine;
    bool Running = false;
    bool Stopped = false;
    WaitKind Kind = WaitKind::None;
    std::int64_t Frame = 0;
    double Due = 0;
    std::function<bool()> Condition;
    TaskCompletionSource<> Done;
};

template <class T> class TaskWait
{
public:
    TaskWait(std::shared_ptr<RoutineState> state, Task<T> task) : _state(std::move(state)), _task(std::move(task)) {}

    bool await_ready() const { return _task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<>) const
    {
        // The task may complete on this very call; the routine then resumes only after it has suspended.
        _state->Kind = WaitKind::Task;
        _task.Callback([weak = std::weak_ptr(_state)] { RoutineState::ResumeAfterTask(weak); });
    }
    T await_resume() const { return _task.Result(); }

private:
    std::shared_ptr<RoutineState> _state;
    Task<T> _task;
};

class SceneWait
{
public:
    explicit SceneWait(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> _state;
};

} // namespace Detail

struct Routine::promise_type
{
    promise_type() : State(std::make_shared<Detail::RoutineState>()) {}
    ~promise_type();

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() { Returned = true; }
    void unhandled_exception();

    Detail::SceneWait await_transform(Wait::Frame);
    Detail::SceneWait await_transform(Wait::EndOfFrame);
    Detail::SceneWait await_transform(Wait::Seconds wait);
    Detail::SceneWait await_transform(Wait::RealSeconds wait);
    Detail::SceneWait await_transform(Wait::NextWholeSecond);
    Detail::SceneWait await_transform(Wait::Until wait);
    template <class T> Detail::TaskWait<T> await_transform(Task<T> task) { return {State, std::move(task)}; }
    Detail::TaskWait<void> await_transform(const RoutineHandle& routine) { return {State, routine.Completion()}; }

    std::shared_ptr<Detail::RoutineState> State;
    bool Returned = false;
};

} // namespace Platform

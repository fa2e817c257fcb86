#include "Platform/Scene/Routine.h"

#include "Platform/Scene/RoutineScheduler.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Routine::~Routine()
{
    if (_coroutine)
        _coroutine.destroy();
}

namespace Detail {

RoutineState::~RoutineState()
{
    Stopped = true;
    if (const auto coroutine = std::exchange(Coroutine, nullptr))
        coroutine.destroy();
}

void RoutineState::Stop()
{
    Stopped = true;
    Condition = nullptr;
    // A running routine is freed by `Resume` once it has suspended; freeing it here would pull its frame from
    // under the code that is running it.
    if (!Running)
        if (const auto coroutine = std::exchange(Coroutine, nullptr))
            coroutine.destroy();
}

void RoutineState::Resume()
{
    if (!IsAlive() || Running)
        return;
    const auto self = shared_from_this();
    Kind = WaitKind::None;
    Running = true;
    Coroutine.resume();
    Running = false;
    if (Stopped)
        Stop();
}

void RoutineState::ResumeAfterTask(std::weak_ptr<RoutineState> weak)
{
    MainLoop::Invoke([weak] {
        const auto state = weak.lock();
        if (!state || state->Kind != WaitKind::Task)
            return;
        if (state->Running)
            MainLoop::Post([weak] { ResumeAfterTask(weak); });
        else
            state->Resume();
    });
}

void SceneWait::await_suspend(std::coroutine_handle<>)
{
    RoutineScheduler::Current().Park(_state);
}

} // namespace Detail

Routine::promise_type::~promise_type()
{
    State->Coroutine = nullptr;
    if (Returned)
        State->Done.TrySetResult();
    else
        State->Done.TrySetCanceled();
}

void Routine::promise_type::unhandled_exception()
{
    ReportException(std::current_exception());
}

namespace {

Detail::SceneWait Park(const std::shared_ptr<Detail::RoutineState>& state, Detail::WaitKind kind)
{
    state->Kind = kind;
    state->Frame = MainLoop::FrameCount();
    return Detail::SceneWait(state);
}

} // namespace

Detail::SceneWait Routine::promise_type::await_transform(Wait::Frame)
{
    return Park(State, Detail::WaitKind::Frame);
}

Detail::SceneWait Routine::promise_type::await_transform(Wait::EndOfFrame)
{
    return Park(State, Detail::WaitKind::EndOfFrame);
}

Detail::SceneWait Routine::promise_type::await_transform(Wait::Seconds wait)
{
    State->Due = MainLoop::Time() + wait.Value;
    return Park(State, Detail::WaitKind::GameTime);
}

Detail::SceneWait Routine::promise_type::await_transform(Wait::RealSeconds wait)
{
    State->Due = MainLoop::RealTime() + wait.Value;
    return Park(State, Detail::WaitKind::RealTime);
}

Detail::SceneWait Routine::promise_type::await_transform(Wait::NextWholeSecond)
{
    // The clock is read here, as the routine parks, and not where it decided to wait: whatever it did in between would
    // put its moment after the whole second, and the frame that the rhythm's beat runs would come before it.
    const double now = Clock::Current().Elapsed().TotalSeconds();
    State->Due = MainLoop::RealTime() + (std::floor(now) + 1 - now);
    return Park(State, Detail::WaitKind::RealTime);
}

Detail::SceneWait Routine::promise_type::await_transform(Wait::Until wait)
{
    State->Condition = std::move(wait.Condition);
    return Park(State, Detail::WaitKind::Condition);
}

} // namespace Platform

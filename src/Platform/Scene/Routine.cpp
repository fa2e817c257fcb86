#include "Platform/Scene/Routine.h"

#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Platform {

Routine::~Routine()
{
    if (_coroutine)
        _coroutine.destroy();
}

bool RoutineHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && state->IsAlive();
}

Task<> RoutineHandle::Completion() const
{
    return _completion ? _completion : Task<>::Canceled();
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

RoutineScheduler& RoutineScheduler::Current()
{
    return RunScoped<RoutineScheduler>();
}

namespace {

/// Seconds of real time until a parked routine may resume: none for one that waits for a task, which resumes by
/// itself. Game time runs with real time between frames.
std::optional<double> SecondsUntilDue(const RoutineState& state)
{
    switch (state.Kind) {
    case WaitKind::Frame:
    case WaitKind::EndOfFrame:
    case WaitKind::Condition: return 0.0;
    case WaitKind::GameTime: return state.Due - MainLoop::Time();
    case WaitKind::RealTime: return state.Due - MainLoop::RealTime();
    case WaitKind::None:
    case WaitKind::Task: return std::nullopt;
    }
    return std::nullopt;
}

void AskForFrameIn(std::optional<double> seconds)
{
    if (seconds)
        MainLoop::RequestFrameIn(TimeSpan::FromSeconds(std::max(*seconds, 0.0)));
}

} // namespace

void RoutineScheduler::Park(const std::shared_ptr<RoutineState>& state)
{
    _parked.push_back(state);
    AskForFrameIn(SecondsUntilDue(*state));
}

void RoutineScheduler::RunFrameWaits()
{
    Run(false);
}

void RoutineScheduler::RunEndOfFrameWaits()
{
    Run(true);
}

void RoutineScheduler::Run(bool endOfFrame)
{
    // Routines parked while this pass runs wait for the next one.
    auto parked = std::move(_parked);
    _parked.clear();
    const std::int64_t frame = MainLoop::FrameCount();
    for (auto& weak : parked) {
        const auto state = weak.lock();
        if (!state || !state->IsAlive())
            continue;
        bool due = false;
        switch (state->Kind) {
        case WaitKind::Frame: due = !endOfFrame && state->Frame < frame; break;
        case WaitKind::EndOfFrame: due = endOfFrame; break;
        case WaitKind::GameTime: due = !endOfFrame && MainLoop::Time() >= state->Due; break;
        case WaitKind::RealTime: due = !endOfFrame && MainLoop::RealTime() >= state->Due; break;
        case WaitKind::Condition:
            if (!endOfFrame && state->Frame < frame)
                Guarded([&] { due = state->Condition(); });
            break;
        case WaitKind::None:
        case WaitKind::Task: continue;
        }
        if (due) {
            weak.reset();
            state->Resume();
        }
    }
    std::erase_if(parked, [](const auto& weak) { return weak.expired(); });
    parked.insert(parked.end(), _parked.begin(), _parked.end());
    _parked = std::move(parked);

    std::optional<double> soonest;
    for (const auto& weak : _parked)
        if (const auto state = weak.lock(); state && state->IsAlive())
            if (const auto due = SecondsUntilDue(*state); due && (!soonest || *due < *soonest))
                soonest = due;
    AskForFrameIn(soonest);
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

Detail::SceneWait Routine::promise_type::await_transform(Wait::Until wait)
{
    State->Condition = std::move(wait.Condition);
    return Park(State, Detail::WaitKind::Condition);
}

} // namespace Platform

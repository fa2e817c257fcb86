/*
 * Runs delayed and repeating actions as chains of one-shot main-loop timers. `Begin` builds a
 * shared schedule, arms its first timer and hands out a handle; a repeating schedule arms its next
 * timer at each firing. The pending timer's callback owns the schedule, so dropping the handle
 * cancels nothing: only `Dispose` ends a call early.
 */
#include "Core/Service/Timing/TweenTimingManager.h"

#include "Runtime/IClock.h"
#include "Runtime/IDisposable.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Quadrel::Core {

/// What the loop's timer and the handle share, so that the call goes on when the handle is dropped.
struct TweenTimingManager::DisposableIntervalAction::Schedule : std::enable_shared_from_this<Schedule>
{
    Action Run;
    TimeSpan Interval;
    bool Repeats = false;
    bool Active = true;
    TimeSpan Due;
    TimerId Timer = TimerId::None;

    void Arm()
    {
        // Due times advance from the previous due time, not from now, so late firings do not add
        // up: with a 1 s interval begun at 10.0, a firing at 11.3 aims at 12.0 and waits 0.7 s. A
        // due time already past gives a zero delay, so missed beats are caught up one by one.
        Due += Interval;
        const TimeSpan delay = std::max(TimeSpan::Zero(), Due - Clock::Current().Elapsed());
        Timer = MainLoop::Schedule(delay, [self = shared_from_this()] { self->Fire(); });
    }

    void Fire()
    {
        Timer = TimerId::None;
        if (!Active)
            return;
        if (Repeats)
            Arm();
        else
            Active = false;
        // The action may dispose its own handle, which unschedules the next call armed above.
        if (Run)
            Guarded(Run);
    }

    void Stop()
    {
        if (!Active)
            return;
        Active = false;
        MainLoop::Unschedule(std::exchange(Timer, TimerId::None));
        Run = nullptr;
    }
};

TweenTimingManager::DisposableIntervalAction::~DisposableIntervalAction() = default;

bool TweenTimingManager::DisposableIntervalAction::IsActive() const
{
    return _schedule->Active;
}

void TweenTimingManager::DisposableIntervalAction::Dispose()
{
    _schedule->Stop();
}

namespace {

std::shared_ptr<IDisposable> Begin(TimeSpan interval, Action action, bool repeats)
{
    auto schedule = std::make_shared<TweenTimingManager::DisposableIntervalAction::Schedule>();
    schedule->Run = std::move(action);
    schedule->Interval = interval;
    schedule->Repeats = repeats;
    // `Arm` adds the first interval to this, so it must be set before the call.
    schedule->Due = Clock::Current().Elapsed();
    schedule->Arm();
    return New<TweenTimingManager::DisposableIntervalAction>(std::move(schedule));
}

} // namespace

std::shared_ptr<IDisposable> TweenTimingManager::SetDelayed(TimeSpan delay, Action action)
{
    return Begin(delay, std::move(action), false);
}

std::shared_ptr<IDisposable> TweenTimingManager::SetInterval(TimeSpan interval, Action action, IntervalOptions options)
{
    // This first run comes before the handle exists, so the action cannot dispose the interval
    // from here.
    if (options.InvokeInStart && action)
        action();
    return Begin(interval, std::move(action), true);
}

} // namespace Quadrel::Core

/*
 * Schedules a main-loop timer that hands the action to a worker, and can be cancelled at either
 * stage. Every start makes a new flag shared with its callbacks, so a cancelled run stays
 * cancelled after a restart. The callbacks never touch the timer object, which may be gone by
 * then.
 */
#include "Packages/CorvaneCore/Threading/ThreadedTimer.h"

#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Runtime/TimeSpan.h"

namespace Corvane::Core {

ThreadedTimer::ThreadedTimer(TimeSpan delay, Action action) : TimerBase(std::move(action))
{
    StartTimer(delay);
}

ThreadedTimer::~ThreadedTimer()
{
    Stop();
}

void ThreadedTimer::Cancel()
{
    TimerBase::Cancel();
    Stop();
}

void ThreadedTimer::Stop()
{
    const std::scoped_lock lock(_mutex);
    // Unscheduling comes too late once the action is posted to a worker; the flag still stops one
    // that has not begun.
    if (_canceled)
        *_canceled = true;
    MainLoop::Unschedule(_timer);
    _timer = TimerId::None;
}

void ThreadedTimer::StartTimer(TimeSpan newDelay)
{
    const auto canceled = std::make_shared<std::atomic<bool>>(false);
    const std::scoped_lock lock(_mutex);
    _canceled = canceled;
    _timer = MainLoop::Schedule(newDelay, [canceled, action = TimerAction()] {
        MainLoop::PostToWorker([canceled, action] {
            if (!*canceled)
                Detail::RunDropping(action);
        });
    });
}

} // namespace Corvane::Core

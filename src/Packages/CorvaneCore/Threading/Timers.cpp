/*
 * Runs one-shot timers on real time, through the main loop and a worker thread, or on time fed in
 * by hand. In both, a restart cancels the old run before `StartTimer` begins the next.
 */
#include "Packages/CorvaneCore/Threading/Timers.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Core {

void TimerBase::RestartWithTime(TimeSpan newTime)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return;
    Cancel();
    StartTimer(newTime);
}

void TimerBase::Cancel()
{
    static_cast<void>(Preconditions::False(_disposed, "disposed"));
}

void TimerBase::OnDispose(bool disposing)
{
    if (_disposed)
        return;
    if (disposing)
        Cancel();
    // Set last, because `Cancel` would report "disposed" if the flag were already up.
    _disposed = true;
}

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
    if (_canceled)
        *_canceled = true;
    MainLoop::Unschedule(_timer);
    _timer = TimerId::None;
}

void ThreadedTimer::StartTimer(TimeSpan newDelay)
{
    // Each start gets its own flag: an action already posted to a worker can't be unscheduled, and
    // it stays cancelled even after a restart.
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

MockTimer::MockTimer(TimeSpan delay, Action action) : TimerBase(std::move(action))
{
    static_cast<void>(Preconditions::True(static_cast<bool>(TimerAction()), "action"));
    // A mock timer starts stopped; `RestartWithTime` sets it going.
    static_cast<void>(delay);
}

void MockTimer::Cancel()
{
    TimerBase::Cancel();
    _delay = TimerDisposed;
}

void MockTimer::StartTimer(TimeSpan newDelay)
{
    _delay = newDelay;
    _elapsedTime = TimeSpan::Zero();
}

void MockTimer::FakeUpdateDelay(TimeSpan elapsedTime)
{
    if (!Preconditions::False(IsTimerDisposed(), "disposed") || !Preconditions::False(!IsRunning(), "timerStopped"))
        return;
    _elapsedTime += elapsedTime;
    // Strictly greater: with a delay of 5 s, updates of 3 s and 2 s don't fire, and a further 1 s
    // does.
    if (_elapsedTime > _delay && TimerAction())
        TimerAction()();
}

} // namespace Corvane::Core

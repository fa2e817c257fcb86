/*
 * Counts time only when `FakeUpdateDelay` is told how much has passed. `StartTimer` sets the delay
 * and zeroes the count. `Cancel` puts back the `TimerDisposed` marker, which makes later updates
 * fail a precondition and do nothing.
 */
#include "Packages/CorvaneCore/Threading/MockTimer.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Core {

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
    // The delay must be exceeded, not just reached: with 100 ms, two updates of 50 ms do nothing
    // and a third runs the action.
    if (_elapsedTime > _delay && TimerAction())
        TimerAction()();
}

} // namespace Corvane::Core

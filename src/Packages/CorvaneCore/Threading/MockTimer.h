#pragma once

#include "Packages/CorvaneCore/Threading/TimerBase.h"

#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

namespace Corvane::Core {

/// A timer driven by hand through `FakeUpdateDelay`, for tests of code that takes a timer. Once due it runs its
/// action on every update until it is cancelled or restarted.
class MockTimer final : public TimerBase
{
public:
    static constexpr TimeSpan TimerDisposed = TimeSpan::FromMilliseconds(-1);

    MockTimer(TimeSpan delay, Action action);

    void Cancel() override;
    void FakeUpdateDelay(TimeSpan elapsedTime);
    bool IsRunning() const { return _delay != TimerDisposed; }

protected:
    void StartTimer(TimeSpan newDelay) override;

private:
    TimeSpan _delay = TimerDisposed;
    TimeSpan _elapsedTime;
};

} // namespace Corvane::Core

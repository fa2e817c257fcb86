#pragma once

#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Core {

/// A one-shot timer that can be cancelled and started again. Misuse after disposal reports "disposed".
class TimerBase : public ITimer, public IDisposable
{
public:
    void RestartWithTime(TimeSpan newTime) override;
    void RestartWithTime(float newTimeSeconds) { RestartWithTime(TimeSpan::FromSeconds(newTimeSeconds)); }
    void Cancel() override;
    void Dispose() override { OnDispose(true); }

    const Action& TimerAction() const { return _action; }

protected:
    explicit TimerBase(Action action) : _action(std::move(action)) {}

    virtual void StartTimer(TimeSpan newDelay) = 0;
    virtual void OnDispose(bool disposing);
    bool IsTimerDisposed() const { return _disposed; }

private:
    Action _action;
    std::atomic<bool> _disposed = false;
};

/// Fires once after its delay of real time and runs its action on a worker thread; the action's exception is
/// dropped.
class ThreadedTimer final : public TimerBase
{
public:
    ThreadedTimer(TimeSpan delay, Action action);
    ~ThreadedTimer() override;

    void Cancel() override;

protected:
    void StartTimer(TimeSpan newDelay) override;

private:
    void Stop();

    std::mutex _mutex;
    TimerId _timer = TimerId::None;
    std::shared_ptr<std::atomic<bool>> _canceled;
};

class ThreadedTimerFactory final : public ITimerFactory
{
public:
    std::shared_ptr<ITimer> CreateTimerBase(TimeSpan delay, Action action) override
    {
        return New<ThreadedTimer>(delay, std::move(action));
    }
};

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

#pragma once

#include "Packages/CorvaneCore/Threading/ITimer.h"
#include "Runtime/IDisposable.h"

#include <atomic>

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

} // namespace Corvane::Core

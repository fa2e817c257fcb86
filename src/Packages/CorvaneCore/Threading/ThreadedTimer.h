#pragma once

#include "Packages/CorvaneCore/Threading/TimerBase.h"

#include "Runtime/MainLoop.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Corvane::Core {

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

} // namespace Corvane::Core

#pragma once

#include "Core/Service/Timing/ITimingManager.h"
#include "Runtime/IDisposable.h"

namespace Quadrel::Core {

/// The timing manager over the main loop's real-time timers.
class TweenTimingManager final : public ITimingManager
{
public:
    std::shared_ptr<IDisposable> SetDelayed(TimeSpan delay, Action action) override;
    std::shared_ptr<IDisposable> SetInterval(TimeSpan interval, Action action, IntervalOptions options = {}) override;

    /// The handle of one delayed or repeating call. Disposing it stops the call without running it; after a one-shot
    /// call has fired, or a second time, it does nothing.
    class DisposableIntervalAction final : public IDisposable
    {
    public:
        struct Schedule;

        explicit DisposableIntervalAction(std::shared_ptr<Schedule> schedule) : _schedule(std::move(schedule)) {}
        ~DisposableIntervalAction() override;

        bool IsActive() const;
        void Dispose() override;

    private:
        std::shared_ptr<Schedule> _schedule;
    };
};

} // namespace Quadrel::Core

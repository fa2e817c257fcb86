#pragma once

#include "Runtime/CancellationSource.h"
#include "Runtime/CancellationToken.h"
#include "Runtime/DateTime.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

#include <any>
#include <functional>

namespace Quadrel::Core {

/// A one-shot countdown in real time: it waits once for the whole duration and then calls back on the main thread.
/// It also keeps its deadline on the local clock, so that a caller can ask at any moment whether it has passed.
/// Made shared, with `New`, so that a running countdown keeps its timer; main thread only.
class Timer : public virtual Runtime::Object
{
public:
    /// The longest countdown: its milliseconds stay below 2^31.
    static constexpr Runtime::TimeSpan Longest = Runtime::TimeSpan::FromMilliseconds(2'147'482'750);

    Timer(float seconds, std::function<void()> onCompleted);
    Timer(float seconds, std::any payload, std::function<void(Timer&, const std::any&)> onCompleted);

    /// Starts the countdown, replacing a running one. A duration of 0 calls back before returning.
    void Start();
    /// Cancels the running countdown without a callback; the deadline stays.
    void Stop();
    /// Whether the local clock has reached the deadline of the last start; true for a timer never started.
    bool IsFinished() const;
    /// Calls back at once when the deadline has passed, ending the running countdown.
    void ManuallyCheck();

    const std::any& Payload() const { return _payload; }
    float Seconds() const { return static_cast<float>(_duration.TotalSeconds()); }

private:
    /// The seconds held to 0 and `Longest`, in float as callers give them, then to the millisecond.
    static Runtime::TimeSpan Clamp(float seconds);
    Runtime::Task<> Wait(Runtime::CancellationToken token);
    void Complete();

    std::any _payload;
    Runtime::TimeSpan _duration;
    std::function<void()> _onCompleted;
    std::function<void(Timer&, const std::any&)> _onTimerCompleted;
    Runtime::DateTime _finishTime;
    std::optional<Runtime::CancellationSource> _cancellation;
};

} // namespace Quadrel::Core

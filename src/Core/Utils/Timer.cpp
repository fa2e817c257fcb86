/*
 * Runs a single delayed callback by awaiting one cancellable delay, with the deadline kept
 * separately so it can be checked by hand. Start, Stop and ManuallyCheck all act on the running
 * wait through the shared cancellation source, and both ways of finishing meet in Complete, which
 * calls whichever callback the constructor set.
 */
#include "Core/Utils/Timer.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Async.h"

#include <cmath>

namespace Quadrel::Core {

Timer::Timer(float seconds, std::function<void()> onCompleted) :
    _duration(Clamp(seconds)), _onCompleted(std::move(onCompleted))
{}

Timer::Timer(float seconds, std::any payload, std::function<void(Timer&, const std::any&)> onCompleted) :
    _payload(std::move(payload)), _duration(Clamp(seconds)), _onTimerCompleted(std::move(onCompleted))
{}

Runtime::TimeSpan Timer::Clamp(float seconds)
{
    if (seconds * 1000.0F >= 2147483648.0F)
        seconds = static_cast<float>(Longest.TotalSeconds());
    if (seconds < 0)
        seconds = 0;
    // Rounding to whole milliseconds can reach zero: 0.0004 seconds gives 0, and Start then calls
    // back without waiting.
    return Runtime::TimeSpan::FromMilliseconds(std::round(static_cast<double>(seconds) * 1000.0));
}

void Timer::Start()
{
    // The earlier wait is cancelled before a new source replaces it, so that only the new
    // countdown calls back.
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation.reset();
    }
    if (_duration > Runtime::TimeSpan::Zero()) {
        _cancellation.emplace();
        Wait(_cancellation->Token()).Forget();
        return;
    }
    _finishTime = Runtime::DateTime::Now();
    Complete();
}

Runtime::Task<> Timer::Wait(Runtime::CancellationToken token)
{
    _finishTime = Runtime::DateTime::Now() + _duration;
    try {
        co_await Runtime::Delay(_duration, token);
        // A stop that came from another thread after the delay ended still counts.
        token.ThrowIfCanceled();
        Complete();
    } catch (const Runtime::CanceledException&) {
        Logger::Debug("[Timer] Cancelled");
    } catch (const std::exception& error) {
        Logger::Info("[Timer] Failed to start timer with {0} seconds: {1}", _duration.TotalSeconds(), error.what());
    }
}

void Timer::Stop()
{
    if (_cancellation)
        _cancellation->Cancel();
}

bool Timer::IsFinished() const
{
    return Runtime::DateTime::Now() >= _finishTime;
}

void Timer::ManuallyCheck()
{
    if (!IsFinished())
        return;
    // Cancelled before completing, so that the pending wait does not call back a second time.
    if (_cancellation)
        _cancellation->Cancel();
    Complete();
}

void Timer::Complete()
{
    if (_onCompleted)
        _onCompleted();
    if (_onTimerCompleted)
        _onTimerCompleted(*this, _payload);
}

} // namespace Quadrel::Core

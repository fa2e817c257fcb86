#include "Engine/Text/TimerComponent.h"

#include <charconv>

namespace Quadrel::Engine {

void TimerComponent::StartTimer(int seconds)
{
    _remaining = Runtime::TimeSpan::FromSeconds(seconds);
    _countsOnReturn = false;
    StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown());
}

void TimerComponent::Pause()
{
    _countsOnReturn = false;
    StopRoutine(_countdown);
    _countdown = {};
}

Platform::Routine TimerComponent::Countdown()
{
    while (_remaining >= Runtime::TimeSpan::FromSeconds(1)) {
        co_await Platform::Wait::Seconds{static_cast<double>(TickInterval)};
        _remaining -= Runtime::TimeSpan::FromSeconds(TickInterval);
        OnTick.Raise(RemainingTime(), TickInterval);
    }
    OnComplete.Raise();
}

void TimerComponent::OnPause(bool paused)
{
    if (paused) {
        _pauseTime = Runtime::DateTime::UtcNow();
        // A phone runs no frames in the background, but a minimised window still does: the countdown waits, so that
        // the time away is taken off once, on return.
        _countsOnReturn = static_cast<bool>(_countdown);
        StopRoutine(_countdown);
        _countdown = {};
        return;
    }
    if (!_pauseTime)
        return;
    const double away = (Runtime::DateTime::UtcNow() - *_pauseTime).TotalSeconds();
    _pauseTime.reset();
    // The time away comes off in whole seconds, rounded to the nearest.
    _remaining -= Runtime::TimeSpan::FromSeconds(std::nearbyint(std::max(0.0, away)));
    if (std::exchange(_countsOnReturn, false) && IsActiveAndEnabled())
        _countdown = StartRoutine(Countdown());
}

} // namespace Quadrel::Engine

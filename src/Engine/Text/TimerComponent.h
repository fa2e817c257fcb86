#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace Quadrel::Engine {

/// A countdown in whole seconds that a view drives: a tick every interval, then the end. Time spent in the
/// background is taken off when the app comes back.
class TimerComponent final : public Platform::Component
{
public:
    /// Whole seconds between ticks.
    int TickInterval = 1;

    void StartTimer(int seconds);
    void Pause();
    /// Whole seconds, as the ticks report them.
    int RemainingTime() const { return static_cast<int>(_remaining.WholeSeconds()); }

    Runtime::Event<> OnComplete;
    /// The remaining seconds and the interval.
    Runtime::Event<int, int> OnTick;

protected:
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override { OnTick.Clear(); }
    void OnPause(bool paused) override;

private:
    Platform::Routine Countdown();

    Platform::RoutineHandle _countdown;
    Runtime::TimeSpan _remaining;
    std::optional<Runtime::DateTime> _pauseTime;
    /// The countdown ran when the app went away, and goes on once it is back.
    bool _countsOnReturn = false;
};

} // namespace Quadrel::Engine

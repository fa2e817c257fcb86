#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace Quadrel::Engine {

/// A countdown in whole seconds that a view drives: a tick every interval, then the end. Time spent in the
/// background is taken off when the app comes back.
class TimerComponent final : public Platform::Component
{
public:
    int TickInterval = 1;

    void StartTimer(int seconds);
    void Pause();
    int RemainingTime() const { return _remainingTime; }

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
    int _remainingTime = 0;
    std::optional<Runtime::DateTime> _pauseTime;
    /// The countdown ran when the app went away, and goes on once it is back.
    bool _countsOnReturn = false;
};

} // namespace Quadrel::Engine

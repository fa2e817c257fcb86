#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// Tells its listeners once when the player has not touched the screen for `IdleTimeThreshold` seconds of game time;
/// a press or the app coming back starts the wait again.
class IdleUiHandler final : public Platform::Component
{
public:
    double IdleTimeThreshold = 5;
    Runtime::Event<> OnIdle;

    void StartCountdown();
    void RestartCountdown() { StartCountdown(); }
    void StopCountdown();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFocus(bool focused) override;

private:
    Platform::Routine Countdown();

    Platform::RoutineHandle _countdown;
};

} // namespace Quadrel::Engine

/*
 * Runs a single restartable wait and raises OnIdle when it ends undisturbed. Enabling, a press and
 * regained focus all go through StartCountdown, while disabling and lost focus cancel the wait.
 * After OnIdle no new wait begins until StartCountdown is called again.
 */
#include "Engine/UI/IdleUiHandler.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Engine {

void IdleUiHandler::OnEnable()
{
    Runtime::Console::Log("[IdleUiHandler] enabled");
    StartCountdown();
}

void IdleUiHandler::OnDisable()
{
    Runtime::Console::Log("[IdleUiHandler] disabled");
    StopCountdown();
}

void IdleUiHandler::Update()
{
    if (Platform::Scene::Current().Pointer().WasPressedThisFrame()) {
        Runtime::Console::Log("[IdleUiHandler] OnTouchEvent");
        StartCountdown();
    }
}

void IdleUiHandler::OnFocus(bool focused)
{
    Runtime::Console::Log(focused ? "[IdleUiHandler] has focus" : "[IdleUiHandler] lost focus");
    focused ? StartCountdown() : StopCountdown();
}

void IdleUiHandler::StartCountdown()
{
    StopCountdown();
    // An inactive node gets no new wait, though the old one is already cancelled.
    if (GetNode().ActiveInHierarchy())
        _countdown = StartRoutine(Countdown());
}

void IdleUiHandler::StopCountdown()
{
    StopRoutine(_countdown);
    _countdown = {};
}

// With a threshold of 5, a press 3 seconds in moves the event to second 8.
Platform::Routine IdleUiHandler::Countdown()
{
    // One wait rather than a look every frame: the screen stays still meanwhile.
    co_await Platform::Wait::Seconds{IdleTimeThreshold};
    Runtime::Console::Log("[IdleUiHandler] onIdle");
    OnIdle.Raise();
}

} // namespace Quadrel::Engine

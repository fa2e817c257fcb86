/*
 * Turns the host's callbacks and the main loop's frames into events of its own, except for deep
 * links, whose subscribers attach straight to the application's event. The back key is the one
 * report that is held: its callback just sets a flag, which the next frame's update consumes.
 */
#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"

#include "Platform/Host/Application.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

MonoApplicationEventHandler::MonoApplicationEventHandler(Platform::Application& application) : _application(application)
{
    _applicationEvents.Add(application.OnFocus, this,
                           [this](bool focused) { _applicationFocus.RaiseGuarded(focused); });
    _applicationEvents.Add(application.OnPause, this, [this](bool paused) { _applicationPause.RaiseGuarded(paused); });
    _applicationEvents.Add(application.OnQuit, this, [this] { _applicationQuit.RaiseGuarded(); });
    _applicationEvents.Add(application.OnBackKey, this, [this] { _backPressed = true; });
    _frame.Add(MainLoop::Current().OnUpdate, this, [this] { Update(); });
}

MonoApplicationEventHandler::~MonoApplicationEventHandler() = default;

void MonoApplicationEventHandler::Update()
{
    // The flag is cleared before the event is raised, so a press reported while a subscriber runs
    // is kept for the next frame.
    if (std::exchange(_backPressed, false))
        _androidBack.RaiseGuarded();
    _updateLoop.RaiseGuarded(MainLoop::DeltaTime());
}

float MonoApplicationEventHandler::RealTimeSinceStartup() const
{
    return static_cast<float>(MainLoop::RealTime());
}

Event<std::string>& MonoApplicationEventHandler::OnDeepLinkActivated()
{
    return _application.OnDeepLink;
}

void MonoApplicationEventHandler::Quit()
{
    _application.Quit();
}

} // namespace Quadrel::Core

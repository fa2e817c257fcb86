#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"

#include "Platform/Host/Application.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

MonoApplicationEventHandler::MonoApplicationEventHandler(Platform::Application& application) : _application(application)
{
    application.OnFocus.Add(this, [this](bool focused) { _applicationFocus.RaiseGuarded(focused); });
    application.OnPause.Add(this, [this](bool paused) { _applicationPause.RaiseGuarded(paused); });
    application.OnQuit.Add(this, [this] { _applicationQuit.RaiseGuarded(); });
    application.OnBackKey.Add(this, [this] { _backPressed = true; });
    _frame.Add(MainLoop::Current().OnUpdate, this, [this] { Update(); });
}

MonoApplicationEventHandler::~MonoApplicationEventHandler() = default;

void MonoApplicationEventHandler::Update()
{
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

#pragma once

#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Runtime/Subscriptions.h"

namespace Platform {
class Application;
}

namespace Quadrel::Core {

/// Forwards the host's life-cycle reports and the main loop's frames to `IApplicationEventHandler`. A back key
/// reported between two frames is raised once, at the start of the next frame's update.
class MonoApplicationEventHandler final : public IApplicationEventHandler
{
public:
    explicit MonoApplicationEventHandler(Platform::Application& application);
    ~MonoApplicationEventHandler() override;

    float RealTimeSinceStartup() const override;
    Event<std::string>& OnDeepLinkActivated() override;
    Event<bool>& ApplicationFocus() override { return _applicationFocus; }
    Event<bool>& ApplicationPause() override { return _applicationPause; }
    Event<float>& UpdateLoop() override { return _updateLoop; }
    Event<>& ApplicationQuit() override { return _applicationQuit; }
    Event<>& AndroidBack() override { return _androidBack; }
    void Quit() override;

private:
    void Update();

    Platform::Application& _application;
    Event<bool> _applicationFocus;
    Event<bool> _applicationPause;
    Event<float> _updateLoop;
    Event<> _applicationQuit;
    Event<> _androidBack;
    bool _backPressed = false;
    /// The main loop's frames; the loop may end before this handler does.
    Subscriptions _frame;
    /// The application's focus, pause, quit and back key, until this handler ends.
    Subscriptions _applicationEvents;
};

} // namespace Quadrel::Core

#pragma once

#include "Core/Contexts/ContextType.h"
#include "Core/Fakes/FakeViews.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/AutoDisplay/AutoDisplayService.h"
#include "Core/Service/Loading/LoadingController.h"
#include "Core/Service/Loading/TransitionController.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Support/PlatformTest.h"

namespace Quadrel::Core::Testing {

/// Application events that the test raises; the update follows the main loop's frames.
class FakeApplicationEvents final : public IApplicationEventHandler
{
public:
    FakeApplicationEvents();

    float RealTimeSinceStartup() const override;
    Event<std::string>& OnDeepLinkActivated() override { return _deepLink; }
    Event<bool>& ApplicationFocus() override { return _focus; }
    Event<bool>& ApplicationPause() override { return _pause; }
    Event<float>& UpdateLoop() override { return _update; }
    Event<>& ApplicationQuit() override { return _quit; }
    Event<>& AndroidBack() override { return _back; }
    void Quit() override { QuitAsked = true; }

    bool QuitAsked = false;

private:
    Event<std::string> _deepLink;
    Event<bool> _focus, _pause;
    Event<float> _update;
    Event<> _quit, _back;
    Subscriptions _frames;
};

/// A message layer that records what the screens ask of it; the test raises its connection events.
class FakeRemoteLayer final : public IRemoteLayer
{
public:
    void Pause() override { Log.push_back("pause"); }
    void Resume() override { Log.push_back("resume"); }
    void Reset() override { Log.push_back("reset"); }
    void ForceReconnect() override { Log.push_back("force reconnect"); }
    Event<>& OnConnected() override { return Connected; }
    Event<>& OnDisconnected() override { return Disconnected; }
    Event<>& OnConnectionFailed() override { return ConnectionFailed; }
    Event<>& OnSlowConnection() override { return SlowConnection; }
    Event<>& OnPingResponseReceived() override { return PingResponseReceived; }

    void OnResponseReceived(std::shared_ptr<IResponseCommand>, int, std::string) override {}
    void OnServiceConnected() override {}
    void OnServiceDisconnected() override {}
    void OnServiceConnectionFailed() override {}
    void OnPingSent(DateTime) override {}
    void Send(const GameRequest&) override { Log.push_back("send"); }
    void Connect(std::vector<GameServer>) override { Log.push_back("connect"); }
    void Disconnect(bool) override { Log.push_back("disconnect"); }
    bool IsConnected() const override { return true; }

    std::vector<std::string> Log;
    Event<> Connected, Disconnected, ConnectionFailed, SlowConnection, PingResponseReceived;
};

/// The master context with the framework's own services, over fake views.
class ShellTest : public PlatformTest
{
public:
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;
    using Locator = Pellacor::ServiceLocating::IServiceLocator;

protected:
    ShellTest();
    /// Lets go of the queued popups, as a switch of context does; they hold the queue that holds them.
    ~ShellTest() override;

    std::shared_ptr<Locator> BoundTo(ContextInitializerType context) const;

    /// Runs the frames that view loads and the curtain need.
    void Settle(int frames = 3) { Step(frames); }
    /// Plays the curtain's animation to its end, as its view would.
    void EndCurtainOpen() { Views->Last<FakeTransitionView>(ViewName::TransitionView)->EndOpen(); }
    void EndCurtainClose() { Views->Last<FakeTransitionView>(ViewName::TransitionView)->EndClose(); }

    /// Makes the curtain end each animation in the frame after it began, as its view would.
    void PlayCurtainByItself();

    std::shared_ptr<Master> MasterLocator = New<Master>();
    std::shared_ptr<Locator> MasterBound = BoundTo(ContextInitializerType::Master);
    std::shared_ptr<FakeViewGenerator> Views = New<FakeViewGenerator>();
    std::shared_ptr<FakeApplicationEvents> AppEvents = New<FakeApplicationEvents>();
    std::shared_ptr<FakeRemoteLayer> Remote = New<FakeRemoteLayer>();
    std::shared_ptr<LoadingController> Loading;
    std::shared_ptr<TransitionController> Curtain;
    std::shared_ptr<AutoDisplayService> AutoDisplay;
};

} // namespace Quadrel::Core::Testing

#pragma once

#include "Core/Contexts/IContext.h"
#include "Runtime/Handle.h"
#include "Runtime/OrderedMap.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <typeindex>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IApplicationEventHandler;
class IBasicPopupManager;
class ILoadingController;
class ILoginService;
class IRemoteLayer;
class ITransitionController;
class ITransitionManager;
class IViewGenerator;

/// One screen's controllers: the registry by key, the open controllers front to back, the stack of those that hold
/// the focus, the rule that draws nothing behind the first opaque screen, the back key, and what a dropped or slow
/// game-server connection and a long stay in the background do to the screen.
class BaseContext : public IContext
{
public:
    using ServiceLocatorType = Pellacor::ServiceLocating::IServiceLocator;

    /// A pause this long or longer makes the game server's link reconnect on return.
    static constexpr TimeSpan BackgroundTimeout = TimeSpan::FromSeconds(150);

    explicit BaseContext(std::shared_ptr<ServiceLocatorType> serviceLocator);
    ~BaseContext() override;

    std::shared_ptr<IController> Find(const std::type_info& key) const override;
    std::shared_ptr<IController> OpenKey(const std::type_info& key,
                                         const std::function<bool(IController&)>& prepare = {}) override;
    void CloseKey(const std::type_info& key) override;
    bool IsOpenExactly(const std::type_info& controllerClass) const override;
    /// Hides and disposes every controller and lets go of every event.
    void Dispose() override;
    void Reconnect() override;

    /// Front first.
    const std::vector<std::shared_ptr<IController>>& ActiveControllers() const { return _activeControllers; }
    /// Top last.
    const std::vector<std::shared_ptr<IController>>& SuperiorControllers() const { return _superiorControllers; }
    /// Every controller the context made, open or not, in the order they were added.
    std::vector<std::shared_ptr<IController>> Controllers() const
    {
        std::vector<std::shared_ptr<IController>> controllers;
        for (const auto& entry : _controllers)
            controllers.push_back(entry.second);
        return controllers;
    }
    bool IsDisposed() const { return _disposed; }

protected:
    virtual void OnSlowConnection();
    virtual void OnDisconnected();
    virtual void OnConnectionFailed();
    virtual void OnConnected();
    virtual void WorldSpaceItemsRenderingEnabled(bool /*enabled*/) {}
    /// The back key when no open controller takes it.
    virtual void OnContextBack() {}
    /// Asked for the back key before the open controllers, for popups that live outside their list; true when taken.
    virtual bool TakesBackFirst() { return false; }

    template <class T> void Add(std::shared_ptr<IController> controller)
    {
        _controllers.Set(std::type_index(typeid(T)), std::move(controller));
    }
    /// Throws when nothing is registered under `T`.
    template <class T> std::shared_ptr<T> Get() const
    {
        auto found = As<T>(Find(typeid(T)));
        if (!found)
            throw InvalidOperationException("No controller is registered under " + TypeNameOf(typeid(T)));
        return found;
    }
    template <class T> std::shared_ptr<T> TryGet() const { return As<T>(Find(typeid(T))); }

    void OpenController(const std::shared_ptr<IController>& controller);
    void CloseController(const std::shared_ptr<IController>& controller);
    void ProcessViewHierarchy();

    std::shared_ptr<ServiceLocatorType> ServiceLocator;
    std::shared_ptr<IViewGenerator> ViewGenerator;
    /// Held weakly: the manager holds the current context.
    Handle<ITransitionManager> TransitionManager;
    std::shared_ptr<ITransitionController> TransitionController;
    std::shared_ptr<IBasicPopupManager> BasicPopupManager;
    std::shared_ptr<ILoadingController> LoadingController;
    std::shared_ptr<IRemoteLayer> RemoteLayer;
    std::shared_ptr<ILoginService> LoginService;

private:
    Task<> SignInAgain();
    void OnLoginStateUpdated(int state);
    void SwitchTo(ContextInitializerType target);
    bool IsSeatedAtTable() const;
    void OnAndroidBack();
    void OnApplicationPauseChanged(bool paused);
    void RemoveSuperior(const std::shared_ptr<IController>& controller);
    /// A sign-in in the background cannot show the chain's legal, privacy, video-privacy or age-gate popups.
    void ListenForSignInPopups();
    void OnSignInPopupRequested(bool isTermsCheck);

    std::shared_ptr<IApplicationEventHandler> _applicationEventHandler;
    std::vector<std::shared_ptr<IController>> _activeControllers;
    OrderedMap<std::type_index, std::shared_ptr<IController>> _controllers;
    std::vector<std::shared_ptr<IController>> _superiorControllers;
    bool _isReconnectFlow = false;
    float _timeInBackground = 0;
    bool _disposed = false;
    /// The app's back key and pause, the connection and the sign-in popups, until disposed.
    Runtime::Subscriptions _listeners;
};

} // namespace Quadrel::Core

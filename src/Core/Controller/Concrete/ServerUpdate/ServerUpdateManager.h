/*
 * Declares the manager that remembers an announced restart and owns the screen shown for it. Its
 * state is one flag, at most one screen and three sets of subscriptions, kept apart because each
 * ends at a different time.
 */
#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/Concrete/ServerUpdate/ServerUpdateController.h"
#include "Core/Service/ServerUpdate/IServerUpdateManager.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <string_view>

namespace Quadrel::Core {

class IBasicPopupManager;
class IContext;
class IRemoteLayer;
class ITimerManager;
class ITransitionManager;
class ServerRestartModel;

class ServerUpdateManager final : public IServerUpdateManager
{
public:
    static constexpr std::string_view RestartTimerKey = "RestartTimerKey";

    explicit ServerUpdateManager(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator);

    // Replaces the context and locator handed to the next screen; one already shown keeps its own.
    void SetContextAndLocator(std::shared_ptr<IContext> context,
                              std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator) override;
    // True from the timer's callback until the screen reports its reconnect, so it is still false
    // while an announced restart is merely pending.
    bool IsServerRestart() const override { return _shouldShow; }
    void Dispose() override;

    /// The whole minutes announced, at least one.
    static int MinutesUntilUpdate(TimeSpan untilUpdate);

    // Null unless the restart screen is up.
    const std::shared_ptr<ServerUpdateController>& Screen() const { return _serverUpdateController; }

private:
    void OnAnnounced();
    void ShowInformationPopup(TimeSpan untilUpdate);
    void OnDisconnected();
    void OnServerReconnect();
    void SetContext(std::shared_ptr<IContext> context);

    std::shared_ptr<ITimerManager> _timerManager;
    std::shared_ptr<ITransitionManager> _transitionManager;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<ServerRestartModel> _serverRestartModel;
    // A handle and not an owning pointer, so the manager does not keep a context alive.
    Handle<IContext> _context;
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _serviceLocator;
    // Owned here. Being set is also what stops a second drop from opening another screen.
    std::shared_ptr<ServerUpdateController> _serverUpdateController;
    bool _shouldShow = false;
    /// Whole seconds, handed on to the screen as announced.
    int _popupLoadingBarTime = 0;
    /// Announcements and context changes, until disposed.
    Runtime::Subscriptions _listeners;
    /// Drops of the connection, for the whole run.
    Runtime::Subscriptions _drops;
    /// The restart screen's reconnect, while it is shown.
    Runtime::Subscriptions _screenListeners;
};

} // namespace Quadrel::Core

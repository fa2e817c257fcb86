#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Service/ServerUpdate/IServerUpdateManager.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

class IContext;

/// The full-screen notice shown while the game server restarts. When its bar has filled it asks its context to
/// sign in again and raises `ServerReconnect`.
class ServerUpdateController final : public BaseController<>, public IServerUpdateListener
{
public:
    ServerUpdateController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                           int popupLoadingBarTime);

    Event<>& ServerReconnect() { return _serverReconnect; }
    void OnServerReconnect() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    /// Whole seconds, as the announcement gave them and the screen takes them.
    int _popupLoadingBarTime;
    Event<> _serverReconnect;
};

} // namespace Quadrel::Core

/*
 * Drives the restart notice from load to reconnect. The view is fetched from the top layer, then
 * given this object as its listener and the bar's seconds. Its callback makes the context
 * reconnect first and raises the event second, which is the owner's cue to take the screen down.
 */
#include "Core/Controller/Concrete/ServerUpdate/ServerUpdateController.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

ServerUpdateController::ServerUpdateController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               Handle<IContext> context, int popupLoadingBarTime) :
    BaseController(serviceLocator, std::move(context)), _popupLoadingBarTime(popupLoadingBarTime)
{}

Task<std::optional<ViewData>> ServerUpdateController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromTop<IServerUpdateView>(ViewName::ServerUpdate);
}

void ServerUpdateController::OnViewLoaded()
{
    if (const auto view = ViewAs<IServerUpdateView>())
        view->Initialize(Handle<IServerUpdateListener>(this), _popupLoadingBarTime);
}

void ServerUpdateController::OnServerReconnect()
{
    // Whoever hears `ServerReconnect` disposes and drops this controller while its view's frame is still running.
    const auto pin = Self(this);
    // The context may be gone by now. That skips only the reconnect: the event below is raised
    // either way, so the owner can still drop the screen.
    if (const auto context = Context.Lock())
        context->Reconnect();
    _serverReconnect.RaiseGuarded();
}

} // namespace Quadrel::Core

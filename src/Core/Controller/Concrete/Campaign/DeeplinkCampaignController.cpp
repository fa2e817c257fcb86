/*
 * Runs one waiting deep-link operation behind a plain view and closes that view once the operation
 * has reported success or failure. CanShow only asks whether a link is available; the operation
 * itself is taken in OnViewLoaded, so a link gone by then just closes the view. Both outcomes meet
 * in OnOperationEnded, where `_executing` and `_ended` decide which of the two methods calls Hide.
 */
#include "Core/Controller/Concrete/Campaign/DeeplinkCampaignController.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/DeepLink/IDeepLinkService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

DeeplinkCampaignController::DeeplinkCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                       const std::shared_ptr<IControllerListener>& owner) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner),
    _deepLinkService(serviceLocator->Get<IDeepLinkService>())
{
    ViewName = Core::ViewName::DeeplinkView;
}

bool DeeplinkCampaignController::CanShow()
{
    const bool available = _deepLinkService && _deepLinkService->IsDeepLinkAvailable();
    Logger::Info("[DeeplinkCampaignController]::CanShow; {0}", available);
    return available;
}

Task<std::optional<ViewData>> DeeplinkCampaignController::LoadView()
{
    co_return co_await ViewGenerator->GetView(Core::ViewName::DeeplinkView, LayerName::MiddleUI, 0,
                                              ViewType::Of<IView>());
}

void DeeplinkCampaignController::OnViewLoaded()
{
    _operation = _deepLinkService ? _deepLinkService->GetEvent() : nullptr;
    if (!_operation) {
        Logger::Info("[DeeplinkCampaignController]::OnViewLoaded; no link operation is waiting");
        Hide().Forget();
        return;
    }
    Logger::Info("[DeeplinkCampaignController]::OnViewLoaded; {0}", _operation->TypeName());
    // The operation may end inside its own `Execute`: the popup closes only once it has taken the operation's
    // closing task, which the queue waits for next.
    _executing = true;
    // Both handlers go on before Execute, or an end reported inside that call would be missed and
    // the view would stay up.
    _operation->OnSucceeded.AddForEventLifetime(this, [this] { OnOperationEnded(); });
    _operation->OnFailed.AddForEventLifetime(this, [this](const ErrorPtr&) { OnOperationEnded(); });
    _operation->Execute();
    SetPostCloseTask(_operation->PostCloseTask);
    _executing = false;
    // An end inside Execute found `_executing` true and left the closing to this line; a later end
    // finds it false and hides from OnOperationEnded.
    if (_ended)
        Hide().Forget();
}

void DeeplinkCampaignController::OnOperationEnded()
{
    const auto pin = Self(this);
    _ended = true;
    if (!_executing)
        Hide().Forget();
}

void DeeplinkCampaignController::OnViewUnloadStarted()
{
    Logger::Info("[DeeplinkCampaignController]::OnViewUnloadStarted;");
}

} // namespace Quadrel::Core

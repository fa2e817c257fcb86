/*
 * Asks for a turn among the automatic popups, loads its view once the turn is granted, and starts
 * the race's final prize sequence when that view has loaded.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoFinalPrizeAnimController.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/AutoDisplay/IAutoDisplayViewService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoFinalPrizeAnimController::VedozoFinalPrizeAnimController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                               Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vedozo(serviceLocator->Get<IVedozoService>())
{
    ViewName = Core::ViewName::VedozoFinalPrizeAnim;
}

Task<std::optional<ViewData>> VedozoFinalPrizeAnimController::LoadView()
{
    const auto pin = Self(this);
    // Without a display service there is no queue to wait in, so the turn counts as granted.
    const bool granted =
        DisplayViewService ? co_await DisplayViewService->RequestDisplay(As<IAutoDisplayable>(pin)) : true;
    if (!granted) {
        Logger::Info(
            "RequestDisplay not permitted or request cancelled by requester in VedozoFinalPrizeAnimController");
        // A refused or cancelled turn ends here with no view, before anything is requested from
        // the view generator.
        co_return std::nullopt;
    }
    co_return co_await ViewGenerator->GetViewFromTop<IView>(Core::ViewName::VedozoFinalPrizeAnim, 0);
}

void VedozoFinalPrizeAnimController::OnViewLoaded()
{
    // LoadView asks for the view only after the grant, so the sequence cannot begin before the
    // turn has come.
    if (_vedozo)
        _vedozo->StartVedozoFinalPrizeAnim();
}

} // namespace Quadrel::Core

/*
 * Shows the notice of a suspended account, with the player's id as its only variable text. The id
 * is read from the model when the view has loaded; there is no listener and no handler, so nothing
 * here closes the popup.
 */
#include "Core/Controller/Concrete/Privacy/SuspendedPopupController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Legal/LegalPages.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Vppa/IVppaService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

// Falls back to "0" when the model is absent, so the notice still gets a text.
std::string VyidText(const std::shared_ptr<CorvaneModel>& corvane)
{
    return std::to_string(corvane ? corvane->Vyid : 0);
}

} // namespace

SuspendedPopupController::SuspendedPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _corvane(serviceLocator->Get<CorvaneModel>())
{
    ViewName = Core::ViewName::SuspendedView;
}

Task<std::optional<ViewData>> SuspendedPopupController::LoadView()
{
    // The view data is passed on untouched, since there is no button whose listener would have to
    // be attached first.
    co_return co_await ViewGenerator->GetViewFromTop<ISuspendedPopupView>(Core::ViewName::SuspendedView);
}

void SuspendedPopupController::OnViewLoaded()
{
    // A view that is missing or of another type is skipped, leaving nothing filled.
    if (const auto view = ViewAs<ISuspendedPopupView>())
        view->Fill(VyidText(_corvane));
}

} // namespace Quadrel::Core

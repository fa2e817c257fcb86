/*
 * Runs the video-privacy consent dialog: it loads the view above the other popups, sets the texts
 * and waits for the accept button. Accepting closes the dialog first and then records the approval
 * with the service. That press is the only event the controller handles.
 */
#include "Core/Controller/Concrete/Privacy/VppaController.h"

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

/// Above the other popups of the sign-in, and the PIN above the screens it is opened from.
constexpr int VppaSortingOrder = 90;

} // namespace

VppaController::VppaController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vppa(serviceLocator->Get<IVppaService>())
{
    ViewName = Core::ViewName::VppaView;
}

Task<std::optional<ViewData>> VppaController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IVppaPopupView>(Core::ViewName::VppaView, VppaSortingOrder);
    // Without this registration the accept press would not reach OnAcceptButtonPressed, which
    // holds the only Close call here.
    if (const auto view = As<IVppaPopupView>(data.View.Lock()))
        view->SetListener(Handle<IVppaListener>(this));
    co_return data;
}

void VppaController::OnViewLoaded()
{
    // The product's name is the title in every language.
    if (const auto view = ViewAs<IVppaPopupView>())
        view->SetMessage("QUADREL", Util::Localized("vppa_title"), Util::Localized("vppa_accept_button"));
}

void VppaController::OnAcceptButtonPressed()
{
    // Close may drop the last other reference to the controller; holding one here keeps _vppa
    // valid for the call after it.
    const auto pin = Self(this);
    if (const auto context = Context.Lock())
        context->Close<VppaController>();
    // Not tied to the context check above: the approval is recorded even if the context has
    // already gone.
    if (_vppa)
        _vppa->SetApproved();
}

} // namespace Quadrel::Core

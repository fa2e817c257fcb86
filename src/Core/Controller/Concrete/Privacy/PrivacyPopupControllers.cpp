/*
 * Implements four privacy popups: video consent, suspended account, deletion request and the
 * privacy PIN. They share one course: the constructor sets the view name and fetches services,
 * LoadView obtains the view, and OnViewLoaded supplies texts where there are any. Popups with a
 * button also register themselves as the view's listener in LoadView, and presses come back
 * through that interface. Views and contexts are locked or looked up at each use and skipped when
 * gone.
 */
#include "Core/Controller/Concrete/Privacy/PrivacyPopupControllers.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Legal/LegalPages.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Vppa/IVppaService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/TextHelpers.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

namespace {

/// Above the other popups of the sign-in, and the PIN above the screens it is opened from.
constexpr int VppaSortingOrder = 90;
// Lower than the 90 of the consent dialog, so the PIN popup stays beneath it if both are up.
constexpr int GdprSortingOrder = 30;

// Shared by the suspended notice and the PIN popup, so both print the id alike: a Vyid of 1234
// gives "1234", and a missing model gives "0".
std::string VyidText(const std::shared_ptr<CorvaneModel>& corvane)
{
    return std::to_string(corvane ? corvane->Vyid : 0);
}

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
    // The view is held weakly in the data, so it is locked and cast first; if either yields
    // nothing, the data is still returned, only without a listener.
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
    // Closing may release the last outside reference to this controller, and _vppa is read
    // afterwards; this local keeps the object alive until the method returns.
    const auto pin = Self(this);
    if (const auto context = Context.Lock())
        context->Close<VppaController>();
    // Runs whether or not the context could be locked, so an acceptance is recorded even when
    // there is no dialog left to close.
    if (_vppa)
        _vppa->SetApproved();
}

SuspendedPopupController::SuspendedPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _corvane(serviceLocator->Get<CorvaneModel>())
{
    ViewName = Core::ViewName::SuspendedView;
}

Task<std::optional<ViewData>> SuspendedPopupController::LoadView()
{
    // No listener is attached because this notice reports no presses, and no sorting order is
    // passed, unlike for the consent and PIN popups.
    co_return co_await ViewGenerator->GetViewFromTop<ISuspendedPopupView>(Core::ViewName::SuspendedView);
}

void SuspendedPopupController::OnViewLoaded()
{
    // The id comes from the model already in memory, so the notice is filled at once, without a
    // loading indicator.
    if (const auto view = ViewAs<ISuspendedPopupView>())
        view->Fill(VyidText(_corvane));
}

DeleteRequestPopupController::DeleteRequestPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                           Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _legalData(serviceLocator->Get<ILegalDataProvider>()),
    _loading(serviceLocator->Get<ILoadingController>())
{
    ViewName = Core::ViewName::DeleteRequestView;
}

Task<std::optional<ViewData>> DeleteRequestPopupController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IDeleteRequestPopupView>(Core::ViewName::DeleteRequestView);
    if (const auto view = As<IDeleteRequestPopupView>(data.View.Lock()))
        view->SetListener(Handle<IDeleteRequestPopupListener>(this));
    co_return data;
}

void DeleteRequestPopupController::OnControlButtonClicked()
{
    Logger::Info("[DeleteRequestPopupController]::OnControlButtonClicked");
    // The member pointer selects which address the shared helper asks the provider for; another
    // legal page would need only a different getter. The handler cannot await, so the task is
    // forgotten.
    OpenLegalPage(_legalData, &ILegalDataProvider::GetAccountDeleteUrl, _loading, "DeleteRequestPopupController")
        .Forget();
}

GdprPopupController::GdprPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _corvane(serviceLocator->Get<CorvaneModel>()),
    _corvanePackages(serviceLocator->Get<ICorvanePackageProvider>()),
    _loading(serviceLocator->Get<ILoadingController>())
{
    ViewName = Core::ViewName::GdprView;
}

Task<std::optional<ViewData>> GdprPopupController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IGdprPopupView>(Core::ViewName::GdprView, GdprSortingOrder);
    if (const auto view = As<IGdprPopupView>(data.View.Lock()))
        view->SetListener(Handle<IGdprPopupListener>(this));
    co_return data;
}

void GdprPopupController::OnViewLoaded()
{
    // OnViewLoaded returns before the PIN arrives; the popup is already open while FillPin waits.
    FillPin().Forget();
}

Task<> GdprPopupController::FillPin()
{
    // Either a missing provider or a missing cache ends the method here, before the loading
    // indicator is shown, so nothing has to be undone.
    const auto cache = _corvanePackages ? _corvanePackages->CompliancePinCache() : nullptr;
    if (!cache)
        co_return;
    if (_loading)
        _loading->Show();
    // Nobody holds the forgotten task's controller for it, so without this reference the members
    // used after co_await could be gone.
    const auto keep = Self(this);
    // Only a wait that broke leaves the texts as they are; an answer without a PIN shows the id beside none.
    std::optional<std::string> pin;
    try {
        const auto result = co_await cache->Get(std::nullopt);
        // Three outcomes follow: a PIN of "4821" fills the view with it, an unsuccessful answer
        // fills it with an empty text, and an exception leaves pin unset so Fill is skipped.
        pin = result.IsSuccessful() ? result.SuccessValue() : std::string();
        if (!result.IsSuccessful())
            Logger::Warn("[GdprPopupController] no PIN: {0}", result.ErrorValue().ToString());
    } catch (const std::exception& error) {
        Logger::Error("[GdprPopupController] error: {0}", error.what());
    }
    // Placed after the try block and before the check of pin, so the early return for a broken
    // wait cannot leave the indicator showing.
    if (_loading)
        _loading->Hide();
    if (!pin)
        co_return;
    Logger::Info("[GdprPopupController] The PIN of player {0} is shown", VyidText(_corvane));
    if (const auto view = ViewAs<IGdprPopupView>())
        view->Fill(VyidText(_corvane), *pin);
}

void GdprPopupController::OnCloseButtonClicked()
{
    // Closes by interface type, the same type the controller publishes as its base.
    if (const auto context = Context.Lock())
        context->Close<IGdprPopupController>();
}

} // namespace Quadrel::Core

/*
 * Shows the player's id and privacy PIN in a popup. LoadView fetches the view and attaches the
 * controller as its listener; OnViewLoaded then starts FillPin, which waits for the PIN cache
 * behind the loading indicator and fills the view. The close handler goes through the context,
 * which may already be gone.
 */
#include "Core/Controller/Concrete/Privacy/GdprPopupController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/Corvane/ICorvanePackageProvider.h"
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
constexpr int GdprSortingOrder = 30;

// A missing model gives "0" instead of a null access, so the popup can still be filled.
std::string VyidText(const std::shared_ptr<CorvaneModel>& corvane)
{
    return std::to_string(corvane ? corvane->Vyid : 0);
}

} // namespace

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
    // The listener is attached before the data is returned, so the caller receives a view whose
    // button already reaches this controller.
    if (const auto view = As<IGdprPopupView>(data.View.Lock()))
        view->SetListener(Handle<IGdprPopupListener>(this));
    co_return data;
}

void GdprPopupController::OnViewLoaded()
{
    FillPin().Forget();
}

Task<> GdprPopupController::FillPin()
{
    // Checked before the loading indicator is shown, so that leaving early cannot strand it on
    // screen.
    const auto cache = _corvanePackages ? _corvanePackages->CompliancePinCache() : nullptr;
    if (!cache)
        co_return;
    if (_loading)
        _loading->Show();
    // OnViewLoaded forgets the task, so this reference is what keeps the members usable after the
    // wait if the popup closes meanwhile.
    const auto keep = Self(this);
    // Only a wait that broke leaves the texts as they are; an answer without a PIN shows the id beside none.
    std::optional<std::string> pin;
    try {
        const auto result = co_await cache->Get(std::nullopt);
        pin = result.IsSuccessful() ? result.SuccessValue() : std::string();
        if (!result.IsSuccessful())
            Logger::Warn("[GdprPopupController] no PIN: {0}", result.ErrorValue().ToString());
    } catch (const std::exception& error) {
        Logger::Error("[GdprPopupController] error: {0}", error.what());
    }
    // Reached after an answer and after a caught exception alike, so the Show above gets its Hide
    // in both cases.
    if (_loading)
        _loading->Hide();
    if (!pin)
        co_return;
    Logger::Info("[GdprPopupController] The PIN of player {0} is shown", VyidText(_corvane));
    // Looked up only after the wait, because the view may have gone while the PIN was being
    // fetched.
    if (const auto view = ViewAs<IGdprPopupView>())
        view->Fill(VyidText(_corvane), *pin);
}

void GdprPopupController::OnCloseButtonClicked()
{
    if (const auto context = Context.Lock())
        context->Close<IGdprPopupController>();
}

} // namespace Quadrel::Core

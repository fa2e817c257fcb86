/*
 * Shows the deletion notice and reacts to its one button. LoadView connects the view to this
 * controller, and a click then hands the legal data provider and the loading controller to the
 * shared page helper, which does the rest.
 */
#include "Core/Controller/Concrete/Privacy/DeleteRequestPopupController.h"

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
    // The view is held by a handle and may be gone or of another type; the listener is set only
    // when both checks pass, and the data is returned either way.
    if (const auto view = As<IDeleteRequestPopupView>(data.View.Lock()))
        view->SetListener(Handle<IDeleteRequestPopupListener>(this));
    co_return data;
}

void DeleteRequestPopupController::OnControlButtonClicked()
{
    Logger::Info("[DeleteRequestPopupController]::OnControlButtonClicked");
    // Forget lets the click return at once while the request runs on. The last argument names this
    // controller to the helper, which other controllers call too.
    OpenLegalPage(_legalData, &ILegalDataProvider::GetAccountDeleteUrl, _loading, "DeleteRequestPopupController")
        .Forget();
}

} // namespace Quadrel::Core

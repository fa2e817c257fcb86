/*
 * Fills the automatic campaign's popup and leaves selling, closing and purchase tracking to
 * RemoteCampaignController. The constructor fixes the purchase location and the view name,
 * LoadView gives the view its group, listener and products, and OnViewLoaded then hands it the
 * remaining time. A null campaign is tolerated here and shows as group 0, no products and 0
 * seconds.
 */
#include "Core/Controller/Concrete/Campaign/AutoCampaignController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Campaign/JustForYouCampaignClaimEvent.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <cmath>

namespace Quadrel::Core {

// The automatic campaign

AutoCampaignController::AutoCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               const std::shared_ptr<IControllerListener>& owner,
                                               std::shared_ptr<RemoteCampaignBase> campaign) :
    RemoteCampaignController(serviceLocator, owner, std::move(campaign), PurchaseLocation::AutoCampaign)
{
    // ViewName is an inherited member, so it is assigned in the body; the Core:: prefix is needed
    // because the member hides the outer name.
    ViewName = Core::ViewName::AutoCampaign;
}

Task<std::optional<ViewData>> AutoCampaignController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IAutoCampaignView>(Core::ViewName::AutoCampaign);
    // A view that is already gone or of another type is left unfilled, and data is still returned.
    if (const auto view = As<IAutoCampaignView>(data.View.Lock())) {
        view->SetGroup(Campaign ? Campaign->Details.GroupId : 0);
        view->SetListener(Handle<IRemoteCampaignListener>(this));
        view->SetProducts(PackageProducts(Campaign.get()));
    }
    co_return data;
}

void AutoCampaignController::OnViewLoaded()
{
    // Computed after loading, so the time spent on loading is already taken off the countdown.
    if (const auto view = ViewAs<IAutoCampaignView>())
        view->SetRemainingTime(Campaign ? SecondsUntil(Campaign->ExpireDate) : 0);
}

} // namespace Quadrel::Core

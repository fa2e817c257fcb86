/*
 * Fills the chip offer's popup and ends the offer once something from it is bought. LoadView
 * connects the view to the base's purchase and close handlers and gives it the products, then
 * OnViewLoaded sets the countdown and tracks the showing. The purchase itself runs in
 * RemoteCampaignController, which calls back into OnPurchased on success.
 */
#include "Core/Controller/Concrete/Campaign/ChipOfferController.h"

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

// The chip offer

ChipOfferController::ChipOfferController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         const std::shared_ptr<IControllerListener>& owner,
                                         std::shared_ptr<RemoteCampaignBase> campaign) :
    RemoteCampaignController(serviceLocator, owner, std::move(campaign), PurchaseLocation::ChipOffer)
{
    // Set in the body, since a constructor cannot initialise an inherited member in its
    // initialiser list.
    ViewName = Core::ViewName::ChipOffer;
}

bool ChipOfferController::CanShow()
{
    // The qualified call reaches the base's rule; an unqualified one would call this method again
    // without end.
    const bool canShow = RemoteCampaignController::CanShow();
    Logger::Info("[ChipOfferController]::CanShow {0}", canShow);
    return canShow;
}

Task<std::optional<ViewData>> ChipOfferController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IChipOfferView>(Core::ViewName::ChipOffer);
    // The view is held weakly, so it is locked and its type checked before use.
    if (const auto view = As<IChipOfferView>(data.View.Lock())) {
        view->SetListener(Handle<IRemoteCampaignListener>(this));
        view->SetProducts(PackageProducts(Campaign.get()));
    }
    co_return data;
}

void ChipOfferController::OnViewLoaded()
{
    // A null campaign gives 0 seconds.
    if (const auto view = ViewAs<IChipOfferView>())
        view->SetRemainingTime(Campaign ? SecondsUntil(Campaign->Details.ExpireTime()) : 0);
    // Outside the condition, so the showing is reported even without a view.
    TrackShown("chip_offer");
}

void ChipOfferController::OnPurchased()
{
    // Without the campaign service the status is left as it was, and the purchase still completes.
    if (Campaigns)
        Campaigns->UpdateChipOfferStatus(false);
}

} // namespace Quadrel::Core

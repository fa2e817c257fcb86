#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"
#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class ICampaignService;
class IEventExecutor;
class ILocalTrackingService;
class IPurchaseFlowFactory;
class ITrackService;
class IVipService;

/// The base of the popups that sell chips of a campaign's package: a press on a product runs the store's purchase
/// flow for it; once the flow has succeeded the popup closes behind the bought chips' fly-in, and a failed flow
/// leaves it open for another try (the flow has told the player why).
class RemoteCampaignController : public BaseCampaignController, public IRemoteCampaignListener
{
public:
    RemoteCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                             const std::shared_ptr<IControllerListener>& owner,
                             std::shared_ptr<RemoteCampaignBase> campaign, PurchaseLocation location);

    /// The campaign's own rule.
    bool CanShow() override;
    void OnPurchaseButtonPressed(const ProductItem& product) override;
    void OnCloseButtonPressed() override;

protected:
    void OnViewUnloadStarted() override {}

    /// The tracking phylum of a purchase: "auto_campaign", "chip_offer" or "alt_paket".
    virtual std::string PurchasePhylum() const = 0;
    /// Runs first on a successful purchase.
    virtual void OnPurchased() {}
    /// Whether the purchase is tracked before the popup closes rather than after.
    virtual bool TracksPurchaseFirst() const { return false; }
    /// The "view" event of a popup that reports its showing, with its family.
    void TrackShown(const std::string& family) const;
    std::string ActivePath() const;
    /// Seconds from now to `expiry`, rounded up; an expiry in the past gives 0 or less.
    static std::int64_t SecondsUntil(DateTime expiry);
    /// The products of the campaign's package; none without a campaign or its products.
    static const std::vector<ProductItem>& PackageProducts(const RemoteCampaignBase* campaign);

    std::shared_ptr<RemoteCampaignBase> Campaign;
    std::shared_ptr<ICampaignService> Campaigns;
    std::shared_ptr<UserModel> User;

private:
    void OnPurchaseSucceeded(const PurchaseFlowEvent::PurchaseFlowResult& result);
    void OnPurchaseFailed(const ErrorPtr& error);
    void TrackPurchase(std::int64_t amount, const std::string& transactionId) const;
    std::string FirstProductId() const;

    PurchaseLocation _location;
    std::shared_ptr<ProductsData> _products;
    std::shared_ptr<IPurchaseFlowFactory> _purchaseFlows;
    std::shared_ptr<IEventExecutor> _executor;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<IVipService> _vip;
    /// The price text of the product being bought, from the press to the success.
    std::string _priceText;
    std::shared_ptr<PurchaseFlowEvent> _purchase;
};

} // namespace Quadrel::Core

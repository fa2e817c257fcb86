#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/Campaigns.h"
#include "Core/Service/Store/PurchaseEvents.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;
class ICampaignService;
class IEventExecutor;
class ILocalTrackingService;
class IPurchaseFlowFactory;
class ITrackService;
class IWebService;
class SettingsModel;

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
    /// The price text of the product being bought, from the press to the success.
    std::string _priceText;
    std::shared_ptr<PurchaseFlowEvent> _purchase;
};

/// The automatic campaign: one discounted package with a countdown to the campaign's expiry.
class AutoCampaignController final : public RemoteCampaignController
{
public:
    AutoCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                           const std::shared_ptr<IControllerListener>& owner,
                           std::shared_ptr<RemoteCampaignBase> campaign);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    std::string PurchasePhylum() const override { return "auto_campaign"; }
};

/// The chip offer: several discounted packages with a countdown; once one is bought the offer ends.
class ChipOfferController final : public RemoteCampaignController
{
public:
    ChipOfferController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                        const std::shared_ptr<IControllerListener>& owner,
                        std::shared_ptr<RemoteCampaignBase> campaign);

    bool CanShow() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    std::string PurchasePhylum() const override { return "chip_offer"; }
    void OnPurchased() override;
};

/// The special offer of three packages under a description addressed to the player.
class SubCampaignController final : public RemoteCampaignController
{
public:
    SubCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                          const std::shared_ptr<IControllerListener>& owner,
                          std::shared_ptr<RemoteCampaignBase> campaign);

    /// The package's second and third products (as far as it has them) and then its last one.
    static std::vector<ProductItem> OfferedProducts(const std::vector<ProductItem>& package);
    /// The localisation key of the description: "specialOfferText_" and the first product's campaign text in
    /// upper case.
    static std::string DescriptionKey(const std::vector<ProductItem>& package);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    std::string PurchasePhylum() const override { return "alt_paket"; }
    bool TracksPurchaseFirst() const override { return true; }

private:
    std::shared_ptr<SettingsModel> _settings;
};

/// The personal free prize of the web login: the claim closes the popup at once and, once the server has granted
/// it, flies the chips in; a refused claim says so and leaves the prize for a later arrival.
class JustForYouCampaignController final : public BaseCampaignController, public IJustForYouCampaignListener
{
public:
    JustForYouCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                 const std::shared_ptr<IControllerListener>& owner,
                                 std::shared_ptr<JustForYouCampaign> campaign);

    bool CanShow() override;
    void OnClaimButtonClicked() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    void Track(const std::string& counter) const;

    std::shared_ptr<JustForYouCampaign> _campaign;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::string _deviceId;
    bool _claimed = false;
};

} // namespace Quadrel::Core

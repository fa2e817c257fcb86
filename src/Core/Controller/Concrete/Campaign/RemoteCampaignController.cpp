/*
 * Carries a purchase from the button press to its outcome. The press stores the selection in the
 * shared ProductsData, creates a purchase flow, subscribes to its two results and queues it on the
 * executor. Success and failure both drop the flow and hide the loading indicator, but only
 * success plays the chips, hides the popup and tracks the sale. The success path reads the product
 * back from ProductsData, so the selection must stay unchanged between press and result.
 */
#include "Core/Controller/Concrete/Campaign/RemoteCampaignController.h"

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
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The popups that sell

RemoteCampaignController::RemoteCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   const std::shared_ptr<IControllerListener>& owner,
                                                   std::shared_ptr<RemoteCampaignBase> campaign,
                                                   PurchaseLocation location) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), Campaign(std::move(campaign)),
    Campaigns(serviceLocator->Get<ICampaignService>()), User(serviceLocator->Get<UserModel>()), _location(location),
    _products(serviceLocator->Get<ProductsData>()), _purchaseFlows(serviceLocator->Get<IPurchaseFlowFactory>()),
    _executor(serviceLocator->Get<IEventExecutor>()), _loading(serviceLocator->Get<ILoadingController>()),
    _tracking(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _vip(serviceLocator->Get<IVipService>())
{}

bool RemoteCampaignController::CanShow()
{
    // A controller built without a campaign answers false rather than failing.
    return Campaign && Campaign->CanShow();
}

std::string RemoteCampaignController::ActivePath() const
{
    // Without the local tracking service the path is empty, and the events still go out with a
    // blank Kingdom.
    return _localTracking ? _localTracking->GetActivePath(1) : "";
}

std::string RemoteCampaignController::FirstProductId() const
{
    const auto& products = PackageProducts(Campaign.get());
    return products.empty() ? "" : products.front().Id;
}

void RemoteCampaignController::TrackShown(const std::string& family) const
{
    if (!_tracking)
        return;
    const auto& products = PackageProducts(Campaign.get());
    // A first product of 5000 chips gives the Class "chip:5000"; an empty package leaves just
    // "chip:".
    _tracking->Track({.Counter = "view",
                      .Kingdom = ActivePath(),
                      .Phylum = "offer",
                      .Class = "chip:" + (products.empty() ? "" : std::to_string(products.front().AmountAsLong())),
                      .Family = family,
                      .Genus = User ? User->Genus() : "",
                      .Attribute = Campaign ? Campaign->UniqueId() : ""});
}

void RemoteCampaignController::OnPurchaseButtonPressed(const ProductItem& product)
{
    const auto pin = Self(this);
    // These three are indispensable, so they are checked before the selection changes; the loading
    // indicator and the tracking below are optional.
    if (!_products || !_purchaseFlows || !_executor) {
        Logger::Error("[RemoteCampaignController] the purchase cannot be started");
        return;
    }
    // The selection has to be in place before the flow runs, because OnPurchaseSucceeded and
    // TrackPurchase take the amount, VIP points and product id from it.
    _products->SetSelectedProduct(product.Id);
    _purchase = _purchaseFlows->Create(_location);
    if (!_purchase) {
        Logger::Error("[RemoteCampaignController] the purchase cannot be started");
        return;
    }
    // Both results are hooked up, and the loading indicator is shown, before the flow is queued: a
    // flow that ended at once would otherwise go unheard or leave the indicator up.
    _purchase->OnPurchaseFlowSucceeded.AddForEventLifetime(this, &RemoteCampaignController::OnPurchaseSucceeded);
    _purchase->OnFailed.AddForEventLifetime(this, &RemoteCampaignController::OnPurchaseFailed);
    if (_loading)
        _loading->Show();
    _executor->Enqueue(_purchase);
    if (_tracking)
        _tracking->Track({.Counter = "click",
                          .Kingdom = ActivePath(),
                          .Phylum = "offer",
                          .Class = product.Id,
                          .Family = "accept",
                          .Genus = User ? User->Genus() : "",
                          .Attribute = Campaign ? Campaign->UniqueId() : ""});
    // The price comes from the item ProductsData holds for the selection; the pressed product's
    // own price is only the fallback.
    const auto& selected = _products->SelectedProductItem();
    _priceText = selected ? selected->PriceTaxonomy() : product.PriceTaxonomy();
}

void RemoteCampaignController::OnPurchaseSucceeded(const PurchaseFlowEvent::PurchaseFlowResult& result)
{
    const auto pin = Self(this);
    // Dropping the finished flow leaves nothing behind for the next press, which creates its own.
    _purchase.reset();
    if (_loading)
        _loading->Hide();
    OnPurchased();
    // The conditional yields an optional of its own, which this reference keeps alive to the end
    // of the method. With no selection the amount below is 0.
    const auto& selected = _products ? _products->SelectedProductItem() : std::nullopt;
    const std::int64_t amount = selected ? selected->AmountAsLong() : 0;
    // One of the two TrackPurchase calls runs, chosen by the subclass: here, before the popup
    // hides, or after Hide has been started.
    if (TracksPurchaseFirst())
        TrackPurchase(amount, result.LastPurchaseTransactionId);
    // The server has added the product's VIP points: they fly into the top bar's progress before the chips come, as
    // a purchase in the store does.
    if (_vip && selected && selected->VipPoint > 0)
        _vip->AddVipPoint(selected->VipPoint, "purchase");
    // The fly-in is registered before Hide, so that it is already the post-close task when the
    // popup closes.
    if (CurrencyAnimationService)
        SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, amount));
    Hide().Forget();
    if (!TracksPurchaseFirst())
        TrackPurchase(amount, result.LastPurchaseTransactionId);
}

void RemoteCampaignController::OnPurchaseFailed(const ErrorPtr& error)
{
    // The popup is not hidden here, so the player can press again; a null error is logged as empty
    // text.
    Logger::Info("[RemoteCampaignController] the purchase failed: {0}", error ? error->ToString() : std::string());
    _purchase.reset();
    if (_loading)
        _loading->Hide();
}

void RemoteCampaignController::TrackPurchase(std::int64_t amount, const std::string& transactionId) const
{
    if (!_tracking)
        return;
    const auto& selected = _products ? _products->SelectedProductItem() : std::nullopt;
    // A price text "4.99" with transaction id "abc" gives the Attribute "4.99:abc", and without an
    // id just "4.99". Genus is taken with the bought amount added, unlike in the other events.
    _tracking->Track({.Counter = "purchase",
                      .Kingdom = ActivePath(),
                      .Phylum = PurchasePhylum(),
                      .Class = "offer",
                      .Family = selected ? selected->Id : "",
                      .Genus = User ? User->GenusByAddingChip(amount) : "",
                      .Value = amount,
                      .Attribute = transactionId.empty() ? _priceText : _priceText + ":" + transactionId});
}

void RemoteCampaignController::OnCloseButtonPressed()
{
    // The pin keeps the controller alive after Hide, since the event below still reads its fields.
    const auto pin = Self(this);
    Hide().Forget();
    if (_tracking)
        _tracking->Track({.Counter = "click",
                          .Kingdom = ActivePath(),
                          .Phylum = "offer",
                          .Class = FirstProductId(),
                          .Family = "close",
                          .Genus = User ? User->Genus() : "",
                          .Attribute = Campaign ? Campaign->UniqueId() : ""});
}

std::int64_t RemoteCampaignController::SecondsUntil(DateTime expiry)
{
    // With 90.2 seconds left the result is 91. It is not clamped at 0, so callers must handle
    // negative values, and the expiry must be on the same clock as DateTime::Now().
    return (expiry - DateTime::Now()).CeilSeconds();
}

const std::vector<ProductItem>& RemoteCampaignController::PackageProducts(const RemoteCampaignBase* campaign)
{
    // The static empty vector lets the method return a reference in both cases. A reference into a
    // package is valid only while the campaign keeps that product list.
    static const std::vector<ProductItem> none;
    return campaign && campaign->Package.Products ? *campaign->Package.Products : none;
}

} // namespace Quadrel::Core

/*
 * Runs the campaign popups: three that sell packages through a shared base, and one that grants a
 * free prize. For the sellers, a press stores the selected product and queues a purchase flow,
 * whose success or failure event comes back to the base; success runs the subclass hook, tracks,
 * starts the chips' fly-in and hides the popup. The selection in ProductsData links the press to
 * the later success, which reads the amount and product id from it. The prize popup instead hides
 * as soon as its claim is sent and handles the answer in callbacks that may outlast it.
 */
#include "Core/Controller/Concrete/Campaign/CampaignOfferControllers.h"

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

#include <cmath>

namespace Quadrel::Core {

namespace {

/// Seconds from now to `expiry`, rounded up; an expiry in the past gives 0 or less.
std::int64_t SecondsUntil(DateTime expiry)
{
    // Rounding up keeps a started second on the clock: 89.2 seconds left give 90 and 0.4 give 1,
    // while an expiry 1.5 seconds ago gives -1.
    return static_cast<std::int64_t>(std::ceil((expiry - DateTime::Now()).TotalSeconds()));
}

// Changes the letters a to z and leaves other bytes alone, so the result does not depend on the
// locale and multi-byte characters stay intact.
std::string AsciiUpper(std::string text)
{
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return text;
}

// The package's products, or an empty list when the campaign or its list is null. The result is a
// reference into the campaign, so it must not be kept longer than the campaign's list.
const std::vector<ProductItem>& PackageProducts(const RemoteCampaignBase* campaign)
{
    // Static, because the function returns a reference and a local list would be gone by the time
    // the caller reads it.
    static const std::vector<ProductItem> none;
    return campaign && campaign->Package.Products ? *campaign->Package.Products : none;
}

} // namespace

// The popups that sell

RemoteCampaignController::RemoteCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   const std::shared_ptr<IControllerListener>& owner,
                                                   std::shared_ptr<RemoteCampaignBase> campaign,
                                                   PurchaseLocation location) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), Campaign(std::move(campaign)),
    Campaigns(serviceLocator->Get<ICampaignService>()), User(serviceLocator->Get<UserModel>()), _location(location),
    _products(serviceLocator->Get<ProductsData>()), _purchaseFlows(serviceLocator->Get<IPurchaseFlowFactory>()),
    _executor(serviceLocator->Get<IEventExecutor>()), _loading(serviceLocator->Get<ILoadingController>()),
    _tracking(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>())
{}

// Without a campaign there is nothing to sell, so the popup is refused.
bool RemoteCampaignController::CanShow()
{
    return Campaign && Campaign->CanShow();
}

std::string RemoteCampaignController::ActivePath() const
{
    return _localTracking ? _localTracking->GetActivePath(1) : "";
}

// Empty for an empty package; the close event then carries an empty Class.
std::string RemoteCampaignController::FirstProductId() const
{
    const auto& products = PackageProducts(Campaign.get());
    return products.empty() ? "" : products.front().Id;
}

// Class carries the chip amount of the package's first product: 5000 chips give "chip:5000", and
// an empty package gives "chip:" alone.
void RemoteCampaignController::TrackShown(const std::string& family) const
{
    if (!_tracking)
        return;
    const auto& products = PackageProducts(Campaign.get());
    _tracking->Track({.Counter = "view",
                      .Kingdom = ActivePath(),
                      .Phylum = "offer",
                      .Class = "chip:" + (products.empty() ? "" : std::to_string(products.front().AmountAsLong())),
                      .Family = family,
                      .Genus = User ? User->Genus() : "",
                      .Attribute = Campaign ? Campaign->UniqueId() : ""});
}

// Starts one purchase. The products data, flow factory and executor are required, and without them
// the press is logged and dropped; the loading overlay and tracking are optional. The outcome
// arrives later in OnPurchaseSucceeded or OnPurchaseFailed.
void RemoteCampaignController::OnPurchaseButtonPressed(const ProductItem& product)
{
    const auto pin = Self(this);
    if (!_products || !_purchaseFlows || !_executor) {
        Logger::Error("[RemoteCampaignController] the purchase cannot be started");
        return;
    }
    // Create receives only the location, so the choice of product has to stand in the shared data
    // before the flow is made. OnPurchaseSucceeded reads the same selection back.
    _products->SetSelectedProduct(product.Id);
    _purchase = _purchaseFlows->Create(_location);
    if (!_purchase) {
        Logger::Error("[RemoteCampaignController] the purchase cannot be started");
        return;
    }
    // Both handlers are attached before the flow is queued, so an outcome raised early still finds
    // them.
    _purchase->OnPurchaseFlowSucceeded.Add(this, &RemoteCampaignController::OnPurchaseSucceeded);
    _purchase->OnFailed.Add(this, &RemoteCampaignController::OnPurchaseFailed);
    // Shown before the flow is queued; both outcome handlers hide it again.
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
    // The price text comes from the product data's own entry, or from the pressed product if the
    // selection finds none. It is stored because TrackPurchase uses it in the Attribute of the
    // purchase event.
    const auto& selected = _products->SelectedProductItem();
    _priceText = selected ? selected->PriceTaxonomy() : product.PriceTaxonomy();
}

// Finishes a successful purchase in a fixed order: overlay off, the OnPurchased hook, tracking if
// the subclass wants it first, fly-in, hiding, and otherwise tracking last.
void RemoteCampaignController::OnPurchaseSucceeded(const PurchaseFlowEvent::PurchaseFlowResult& result)
{
    // Keeps the controller alive to the end of the method, since members are still used after Hide
    // has started the closing.
    const auto pin = Self(this);
    _purchase.reset();
    if (_loading)
        _loading->Hide();
    OnPurchased();
    const auto& selected = _products ? _products->SelectedProductItem() : std::nullopt;
    // With no selection the amount is 0, and both the fly-in and the tracked value use that 0.
    const std::int64_t amount = selected ? selected->AmountAsLong() : 0;
    if (TracksPurchaseFirst())
        TrackPurchase(amount, result.LastPurchaseTransactionId);
    // The fly-in is handed over before Hide, so the closing already has the task when it begins.
    if (CurrencyAnimationService)
        SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, amount));
    Hide().Forget();
    // The two checks on TracksPurchaseFirst exclude each other, so a purchase is tracked once
    // whichever way the subclass answers.
    if (!TracksPurchaseFirst())
        TrackPurchase(amount, result.LastPurchaseTransactionId);
}

// Drops the finished flow and the overlay but does not hide the popup, so another press can create
// a fresh flow. A null error is logged as empty text.
void RemoteCampaignController::OnPurchaseFailed(const ErrorPtr& error)
{
    Logger::Info("[RemoteCampaignController] the purchase failed: {0}", error ? error->ToString() : std::string());
    _purchase.reset();
    if (_loading)
        _loading->Hide();
}

// Reports the purchase with the amount as Value. Attribute joins the price text and the
// transaction id with a colon: price "P" and id "T1" give "P:T1", and an empty id gives "P"
// without the colon.
void RemoteCampaignController::TrackPurchase(std::int64_t amount, const std::string& transactionId) const
{
    if (!_tracking)
        return;
    const auto& selected = _products ? _products->SelectedProductItem() : std::nullopt;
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
    // Hide runs before the tracking below reads the members, so the controller is held until the
    // event has been sent.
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

// The automatic campaign

AutoCampaignController::AutoCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               const std::shared_ptr<IControllerListener>& owner,
                                               std::shared_ptr<RemoteCampaignBase> campaign) :
    RemoteCampaignController(serviceLocator, owner, std::move(campaign), PurchaseLocation::AutoCampaign)
{
    // Assigned in the body because ViewName belongs to the base; Core:: reaches the outer name
    // that the member hides.
    ViewName = Core::ViewName::AutoCampaign;
}

// Fills the view before returning it. With a null campaign the view gets group 0 and an empty
// product list.
Task<std::optional<ViewData>> AutoCampaignController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IAutoCampaignView>(Core::ViewName::AutoCampaign);
    if (const auto view = As<IAutoCampaignView>(data.View.Lock())) {
        view->SetGroup(Campaign ? Campaign->Details.GroupId : 0);
        view->SetListener(Handle<IRemoteCampaignListener>(this));
        view->SetProducts(PackageProducts(Campaign.get()));
    }
    co_return data;
}

// Counts down to the campaign's ExpireDate, unlike the chip offer, which uses its details'
// ExpireTime. No showing is tracked here.
void AutoCampaignController::OnViewLoaded()
{
    if (const auto view = ViewAs<IAutoCampaignView>())
        view->SetRemainingTime(Campaign ? SecondsUntil(Campaign->ExpireDate) : 0);
}

// The chip offer

ChipOfferController::ChipOfferController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         const std::shared_ptr<IControllerListener>& owner,
                                         std::shared_ptr<RemoteCampaignBase> campaign) :
    RemoteCampaignController(serviceLocator, owner, std::move(campaign), PurchaseLocation::ChipOffer)
{
    ViewName = Core::ViewName::ChipOffer;
}

// Adds a log line to the base's answer without changing it.
bool ChipOfferController::CanShow()
{
    const bool canShow = RemoteCampaignController::CanShow();
    Logger::Info("[ChipOfferController]::CanShow {0}", canShow);
    return canShow;
}

Task<std::optional<ViewData>> ChipOfferController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IChipOfferView>(Core::ViewName::ChipOffer);
    if (const auto view = As<IChipOfferView>(data.View.Lock())) {
        view->SetListener(Handle<IRemoteCampaignListener>(this));
        view->SetProducts(PackageProducts(Campaign.get()));
    }
    co_return data;
}

// The showing is tracked even if the view cannot be resolved, because only the countdown depends
// on it.
void ChipOfferController::OnViewLoaded()
{
    if (const auto view = ViewAs<IChipOfferView>())
        view->SetRemainingTime(Campaign ? SecondsUntil(Campaign->Details.ExpireTime()) : 0);
    TrackShown("chip_offer");
}

// Called by OnPurchaseSucceeded before the popup hides, so the offer is already marked as ended
// when the closing starts.
void ChipOfferController::OnPurchased()
{
    if (Campaigns)
        Campaigns->UpdateChipOfferStatus(false);
}

// The sub-package offer

SubCampaignController::SubCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             const std::shared_ptr<IControllerListener>& owner,
                                             std::shared_ptr<RemoteCampaignBase> campaign) :
    RemoteCampaignController(serviceLocator, owner, std::move(campaign), PurchaseLocation::SubPackage),
    _settings(serviceLocator->Get<SettingsModel>())
{
    ViewName = Core::ViewName::SubPackageCampaign;
}

// From products A, B, C, D, E this gives B, C, E; a package with A alone gives A, and an empty one
// gives nothing. The bound on i keeps short packages from being read past their end.
std::vector<ProductItem> SubCampaignController::OfferedProducts(const std::vector<ProductItem>& package)
{
    std::vector<ProductItem> offered;
    for (std::size_t i = 1; i < 3 && i < package.size(); ++i)
        offered.push_back(package[i]);
    if (!package.empty())
        offered.push_back(package.back());
    return offered;
}

// A campaign text "gold" gives "specialOfferText_GOLD". An empty package, or a campaign value that
// is not a string, gives the bare prefix.
std::string SubCampaignController::DescriptionKey(const std::vector<ProductItem>& package)
{
    const std::string campaign =
        package.empty() || !package.front().Campaign.IsString() ? "" : package.front().Campaign.AsString();
    return "specialOfferText_" + AsciiUpper(campaign);
}

Task<std::optional<ViewData>> SubCampaignController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<ISubPackageCampaignView>(Core::ViewName::SubPackageCampaign);
    if (const auto view = As<ISubPackageCampaignView>(data.View.Lock())) {
        const auto& package = PackageProducts(Campaign.get());
        // A campaign without its own text falls back to the default description, so a new campaign
        // name does not need a translation first.
        const std::string description =
            Util::TryLocalized(DescriptionKey(package)).value_or(Util::Localized("specialOfferText_DEFAULT"));
        // The description is a format string whose argument is the player's name, or empty text
        // without a user.
        view->SetDescription(Runtime::Format(Util::CurrentCulture(), description, User ? User->GetName() : ""),
                             _settings ? _settings->LanguageCode() : "");
        view->SetListener(Handle<IRemoteCampaignListener>(this));
        view->SetProducts(OfferedProducts(package));
    }
    co_return data;
}

void SubCampaignController::OnViewLoaded()
{
    TrackShown("alt_paket");
}

// The personal prize

JustForYouCampaignController::JustForYouCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                           const std::shared_ptr<IControllerListener>& owner,
                                                           std::shared_ptr<JustForYouCampaign> campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _user(serviceLocator->Get<UserModel>()), _web(serviceLocator->Get<IWebService>()),
    _loading(serviceLocator->Get<ILoadingController>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _tracking(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>())
{
    // The device id is read once here and kept for tracking; without device info it stays empty.
    ViewName = Core::ViewName::JustForYouCampaign;
    if (const auto device = serviceLocator->Get<TarvoDeviceInfo>())
        _deviceId = device->GetDeviceIdForTaxonomy();
}

// Without a user the campaign is asked with level 0, so its own level rule still decides.
bool JustForYouCampaignController::CanShow()
{
    return _campaign && _campaign->CanShow(_user ? _user->Level : 0);
}

Task<std::optional<ViewData>> JustForYouCampaignController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IJustForYouCampaignView>(Core::ViewName::JustForYouCampaign);
    if (const auto view = As<IJustForYouCampaignView>(data.View.Lock())) {
        view->SetListener(Handle<IJustForYouCampaignListener>(this));
        view->SetPrizeAmount(_campaign ? _campaign->Prize : 0);
    }
    co_return data;
}

void JustForYouCampaignController::OnViewLoaded()
{
    Track("view");
}

// Shared by the showing and the claim press, which differ only in the counter. A missing campaign
// is reported as "chip:0".
void JustForYouCampaignController::Track(const std::string& counter) const
{
    if (!_tracking)
        return;
    _tracking->Track({.Counter = counter,
                      .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : "",
                      .Phylum = "just_for_you",
                      .Class = "chip:" + std::to_string(_campaign ? _campaign->Prize : 0),
                      .Family = _deviceId,
                      .Genus = _user ? _user->Genus() : "",
                      .Attribute = _user ? _user->UserId.value_or("") : ""});
}

// Sends the claim and hides the popup without waiting for the answer. Success completes the
// campaign and plays the fly-in, while failure shows an error message and leaves OnClaimSuccess
// uncalled.
void JustForYouCampaignController::OnClaimButtonClicked()
{
    const auto pin = Self(this);
    if (_claimed || !_campaign)
        return;
    // Set before anything is sent, so a second press cannot send a second claim. It is not reset
    // on failure, as the popup is closing by then.
    _claimed = true;
    Track("click");
    const auto claim = New<JustForYouCampaignClaimEvent>(_web, _loading);
    // Local copies for the callbacks, which then do not depend on the controller's members; the
    // success handler also holds the controller itself for SetPostCloseTask.
    const std::shared_ptr<JustForYouCampaign> campaign = _campaign;
    const std::shared_ptr<ICurrencyAnimationService> flyIns = CurrencyAnimationService;
    const std::shared_ptr<IBasicPopupManager> popups = _popups;
    // The popup closes at once; the answer may come after it has gone, so the handlers hold what they need.
    claim->OnSucceeded.Add([self = pin, campaign, flyIns] {
        TaskCompletionSource<> landed;
        // The task is handed over unfinished, before the fly-in exists, and is completed when the
        // fly-in ends.
        self->SetPostCloseTask(landed.GetTask());
        campaign->OnClaimSuccess();
        // Without an animation service the task is completed at once; otherwise whatever waits for
        // it would never go on.
        if (!flyIns) {
            landed.TrySetResult();
            return;
        }
        flyIns->PlayCurrencyAnimation(Currency::Chip, campaign->Prize).Callback([landed](const Task<>&) {
            landed.TrySetResult();
        });
    });
    claim->OnFailed.Add([popups](const ErrorPtr&) { ShowCheckMessage(popups, Util::Localized("generic_error")); });
    // Both handlers are attached by now, so an answer that comes during Execute is still handled.
    claim->Execute();
    Hide().Forget();
}

} // namespace Quadrel::Core

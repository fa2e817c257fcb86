/*
 * Sells the extra-chip offer for the daily bonus in a popup with one product. CanShow fetches the
 * offer and keeps it for LoadView, so it has to run first for the view to get real numbers.
 * Loading the view stamps the time that CanShow later measures the pause from. A purchase is built
 * as a flow, given its success and failure handlers and then queued on the executor; success
 * closes the popup, failure gives the button back.
 */
#include "Core/Controller/Concrete/DailyBonus/DailyBonusOfferController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

DailyBonusOfferController::DailyBonusOfferController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                     const std::shared_ptr<IControllerListener>& owner,
                                                     CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _features(serviceLocator->Get<IUserFeatureService>()), _products(serviceLocator->Get<ProductsData>()),
    _loading(serviceLocator->Get<ILoadingController>()), _executor(serviceLocator->Get<IEventExecutor>()),
    _purchaseFlows(serviceLocator->Get<IPurchaseFlowFactory>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _dailyBonus(serviceLocator->Get<IDailyBonusService>()), _prefs(serviceLocator->Get<IPrefs>()),
    _user(serviceLocator->Get<UserModel>()), _vip(serviceLocator->Get<IVipService>())
{
    ViewName = Core::ViewName::DailyBonusOffer;
    // The first product of a remote campaign's package is the one sold. For another kind of
    // campaign or an empty package _product stays unset: the view then gets no data and the
    // purchase button does nothing.
    if (const auto remote = As<RemoteCampaignBase>(_campaign);
        remote && remote->Package.Products && !remote->Package.Products->empty())
        _product = remote->Package.Products->front();
}

// The id keeps the pause separate for players sharing a device: user "42" gets
// "42_LastDailyBonusOfferShownKey". Reader and writer both build the key here, so they cannot
// drift apart.
std::string DailyBonusOfferController::LastShownKey(const std::string& userId)
{
    return userId + "_LastDailyBonusOfferShownKey";
}

std::string DailyBonusOfferController::UserId() const
{
    return _user ? _user->UserId.value_or("") : "";
}

bool DailyBonusOfferController::CanShow()
{
    // Stored before the checks, so _offer is refreshed even when the answer is no. A missing offer
    // becomes a default one, which the last line recognises and refuses.
    _offer = (_features ? _features->GetDailyBonusExtraChipOffer() : std::nullopt).value_or(DailyBonusExtraChipOffer{});
    if (!_products || !_products->DailyBonusOfferProduct())
        return false;
    // The player's bonus already holds an offer, so a second one is not put up for sale.
    if (_dailyBonus && _dailyBonus->GetDailyBonusData().HasBonusDailyBonusOfferClaim)
        return false;
    if (_prefs) {
        const std::string key = LastShownKey(UserId());
        if (_prefs->HasKey(key)) {
            // Dividing as double keeps part hours: 5400 seconds count as 1.5, not 1. If the clock
            // was set back the result is negative and the offer stays hidden. A player without a
            // stored time skips this check.
            const double hours =
                static_cast<double>(DateTime::UtcNow().ToUnixSeconds() - _prefs->GetLong(key, 0)) / 3600.0;
            if (hours < HoursBetweenShows)
                return false;
        }
    }
    return _offer != DailyBonusExtraChipOffer{};
}

Task<std::optional<ViewData>> DailyBonusOfferController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IDailyBonusOfferView>(Core::ViewName::DailyBonusOffer);
    if (const auto view = As<IDailyBonusOfferView>(data.View.Lock())) {
        view->SetListener(Handle<IDailyBonusOfferListener>(this));
        // Multiplier, duration and interval come from the offer CanShow stored; price and product
        // details come from _product.
        if (_product)
            view->SetData(DailyBonusOfferViewData::Make(_offer.OfferInfo.Multiplier, _offer.OfferInfo.DurationInDays,
                                                        _offer.OfferInfo.IntervalInHours, OfferChipAmount),
                          *_product);
    }
    co_return data;
}

void DailyBonusOfferController::OnViewLoaded()
{
    // Written once the view is there, so a view that fails to load does not start the pause.
    // Closing without buying still counts as a showing.
    if (_prefs)
        _prefs->SetLong(LastShownKey(UserId()), DateTime::UtcNow().ToUnixSeconds());
}

void DailyBonusOfferController::OnCloseButtonPressed()
{
    Logger::Info("[DailyBonusOfferController]::OnCloseButtonPressed");
    Hide().Forget();
}

void DailyBonusOfferController::OnPurchaseButtonPressed()
{
    if (!_products || !_product)
        return;
    // Leaves before the button is disabled, so the player can press again once the store is ready.
    // The message comes when the overlay's wait runs out.
    if (!_products->IsMobileProductsReady()) {
        Logger::Info("[DailyBonusOfferController]::OnPurchaseButtonPressed the store's products are not ready");
        if (_loading)
            _loading->ShowWithTimeout(
                StoreNotReady, Weak(this, [this] { ShowCheckMessage(_popups, Util::Localized("generic_error")); }));
        return;
    }
    const auto purchase = _purchaseFlows ? _purchaseFlows->Create(PurchaseLocation::DailyBonus) : nullptr;
    // Tested before the button and overlay change, because without a running flow no handler would
    // restore them.
    if (!purchase || !_executor)
        return;
    // Disabled before the flow is queued, so a second press cannot start a second purchase.
    if (const auto view = ViewAs<IDailyBonusOfferView>())
        view->SetBuyButtonInteractable(false);
    if (_loading)
        _loading->Show();
    _products->SetSelectedProduct(_product->Id);
    // Copied now and captured by value, so the handler pays out what was bought without reading
    // _product again.
    const std::int64_t amount = _product->AmountAsLong();
    const std::int64_t vipPoints = _product->VipPoint;
    // Both handlers are attached before Enqueue, so that a result cannot come before there is
    // anyone to hear it.
    purchase->OnPurchaseFlowSucceeded.AddForEventLifetime(
        this, [this, amount, vipPoints](const PurchaseFlowEvent::PurchaseFlowResult&) {
            // Holds the controller through the handler, whose last step closes it.
            const auto pin = Self(this);
            // The server has added the product's VIP points: they fly into the top bar's progress before the chips
            // come, as a purchase in the store does.
            if (_vip && vipPoints > 0)
                _vip->AddVipPoint(vipPoints, "purchase");
            if (CurrencyAnimationService)
                SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, amount));
            if (_loading)
                _loading->Hide();
            Hide().Forget();
        });
    // The popup stays open after a failure: the button works again and the overlay comes down, so
    // the player can retry or close.
    purchase->OnFailed.AddForEventLifetime(this, [this](const ErrorPtr&) {
        if (const auto view = ViewAs<IDailyBonusOfferView>())
            view->SetBuyButtonInteractable(true);
        if (_loading)
            _loading->Hide();
    });
    _executor->Enqueue(purchase);
}

} // namespace Quadrel::Core

/*
 * Runs the store screen from its opening checks to the reward animation, for in-app purchases and
 * for partner codes. Both routes first record an amount, a currency and VIP points in the
 * `_purchased...` members, put the loading overlay up, and wait for a success or failure callback;
 * the shared last step then reads those members to pay out VIP points, send tracking and play the
 * animation. A purchase also prepares a tracking event on success, which is held until that last
 * step sends it. The tab, the minimum amount and the source come from the shared `StoreData`,
 * which has to be set before the screen is shown.
 */
#include "Core/Controller/Concrete/Store/StoreController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/StoreTapJoyHelper.h"
#include "Core/Controller/Concrete/Vip/VipCenterOpener.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/TapJoy/ITapJoyTrackHandler.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

// Every service and model looked up here may be null: the methods test each one before use and
// skip just the step that needs it, or give up where nothing sensible is left. Keep that habit
// when adding a call.
StoreController::StoreController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    _activeGameModel(serviceLocator->Get<ActiveGameModel>()),
    _currentRoomModel(serviceLocator->Get<CurrentRoomModel>()),
    _localTrackingService(serviceLocator->Get<ILocalTrackingService>()),
    _trackService(serviceLocator->Get<ITrackService>()), _productsData(serviceLocator->Get<ProductsData>()),
    _eventExecutor(serviceLocator->Get<IEventExecutor>()),
    _loadingController(serviceLocator->Get<ILoadingController>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()),
    _audioController(serviceLocator->Get<IAudioController>()), _userModel(serviceLocator->Get<UserModel>()),
    _storeData(serviceLocator->Get<StoreData>()), _partnerService(serviceLocator->Get<IPartnerService>()),
    _vipService(serviceLocator->Get<IVipService>()),
    _currencyAnimationService(serviceLocator->Get<ICurrencyAnimationService>()),
    _tapJoyService(serviceLocator->Get<ITapJoyService>()), _purchaseFlows(serviceLocator->Get<IPurchaseFlowFactory>()),
    _vuredModel(serviceLocator->Get<VuredModel>()), _vedozoService(serviceLocator->Get<IVedozoService>()),
    _cancelledPopup(serviceLocator->Get<TarvoDeviceInfo>()), _tapJoyHelper(New<StoreTapJoyHelper>(serviceLocator))
{
    // The member `ViewName` hides the enum of the same name inside the class, so the enum has to
    // be reached through `Core::`.
    ViewName = Core::ViewName::StoreView;
}

StoreController::~StoreController() = default;

// The screen is tracked under the source that opened it; "shop" is used only when there is no
// store data at all, not when the source is empty.
std::string StoreController::TrackingName() const
{
    return _storeData ? _storeData->Source : "shop";
}

// Refuses to open the store without something to sell, and tells the player why. Readiness is
// tested before content, so products that have not arrived give the "no backend access" message,
// while a ready but unfilled list gives the generic error.
bool StoreController::IsPreconditionsSatisfied() const
{
    if (!_productsData || !_productsData->IsMobileProductsReady()) {
        Logger::Info("StoreController::IsPreconditionsSatisfied: Mobile products are not ready.");
        ShowAlertPopup(Util::Localized("buy_chips_failure_no_backend_access"), true);
        return false;
    }
    if (!_productsData->Filled()) {
        ShowAlertPopup(Util::Localized("vured_generic_error"), false);
        return false;
    }
    return true;
}

// `check` chooses the popup's single button: true puts a check button on the right, false a close
// button on the left. It is const because the const precondition test calls it too.
void StoreController::ShowAlertPopup(const std::string& message, bool check) const
{
    if (!_basicPopupManager)
        return;
    auto builder = BasicPopupModel::Builder().SetMessage(message).WithOnTop();
    if (check)
        builder.SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true});
    else
        builder.SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true});
    _basicPopupManager->CreateBasicPopup(builder.Build(), false);
}

Task<std::optional<ViewData>> StoreController::LoadView()
{
    // The VIP data is asked for beside the view; the load ends when both have, whatever the VIP fetch's outcome.
    TaskCompletionSource<> vipReady;
    // The callback ignores the outcome of the fetch and captures its own copy of the completion
    // source. Without a VIP service the source is completed at once, as the await further down
    // would otherwise never end.
    if (_vipService)
        _vipService->GetVipData(false).Callback([vipReady](const Task<>&) { vipReady.TrySetResult(); });
    else
        vipReady.TrySetResult();
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IStoreView>(Core::ViewName::StoreView);
    co_await vipReady.GetTask();
    // The listener is attached only after both waits, so the view cannot send input here earlier.
    // The view is held weakly and may be gone by now; then nothing is wired up, but the data is
    // still returned.
    if (const auto view = As<IStoreView>(data.View.Lock())) {
        view->SetListener(Handle<IStoreListener>(this));
        _cancelledPopup.SetStoreView(view);
    }
    co_return data;
}

void StoreController::OnViewLoaded()
{
    if (!_partnerService)
        return;
    WhileLoaded.Add(_partnerService->OnPartnerCodeSucceed(), this, &StoreController::OnPartnerCodeSuccess);
    WhileLoaded.Add(_partnerService->OnPartnerCodeFailed(), this, &StoreController::OnPartnerCodeFailure);
}

// Takes the view away from the cancelled-purchase hint as soon as unloading starts, undoing what
// `LoadView` set.
void StoreController::OnViewUnloadStarted()
{
    _cancelledPopup.SetStoreView({});
}

void StoreController::OnViewShown()
{
    DisposableBaseController::OnViewShown();
    const auto view = ViewAs<IStoreView>();
    if (!view || !_productsData || !_storeData)
        return;
    Logger::Info("{0}.{1}: Section: {2}, minAmount: {3}", "StoreController", "OnViewShown",
                 EnumName(_storeData->StoreSection()), _storeData->MinimumAmountForFilter());
    // The product lists also hold items that are not meant for this screen; only those flagged
    // `IsStoreProduct` are copied, in their original order.
    const auto storeProducts = [](const std::vector<ProductItem>& products) {
        std::vector<ProductItem> shown;
        for (const ProductItem& product : products)
            if (product.IsStoreProduct)
                shown.push_back(product);
        return shown;
    };
    // Showing the store is tracked as a click with an empty product id; a real purchase click
    // carries the id.
    TrackClick("");

    std::vector<StoreContentModel> contents{
        {.Section = EStoreSection::Chips,
         .Products = storeProducts(_productsData->Chips),
         .MinAmountFilter = _storeData->MinimumAmountForFilter()},
        {.Section = EStoreSection::Tickets,
         .Products = storeProducts(_productsData->Tickets),
         .MinAmountFilter = _storeData->MinimumAmountForFilter()},
    };
    for (const EStoreSection section : {EStoreSection::Fizzo, EStoreSection::Velmora}) {
        // Sections and partner types are matched by enum name, so a partner section must be
        // spelled like its `PartnerType`. A name that does not parse gives no partner, and the
        // section is then switched off like one whose partner is not shown.
        const auto type = ParseEnum<PartnerType>(EnumName(section), true);
        const std::optional<PartnerData> partner =
            type && _partnerService ? _partnerService->GetPartner(*type) : std::nullopt;
        if (partner && partner->IsShown) {
            contents.push_back({.Section = section, .PartnerData = std::make_shared<const PartnerData>(*partner)});
            view->SetPartnerStatus(section, true);
        } else {
            view->SetPartnerStatus(section, false);
        }
    }
    view->SetProducts(contents, _vipService ? _vipService->GetProgressData() : std::nullopt,
                      _tapJoyService && _tapJoyService->IsChipOfferActive(),
                      _tapJoyService && _tapJoyService->IsTicketOfferActive());
    // The section is chosen after the contents are handed over, so the view already has the
    // products of the tab it is told to show.
    view->SetSection(_storeData->StoreSection());
}

void StoreController::TrackClick(const std::string& productId) const
{
    if (!_trackService)
        return;
    _trackService->Track({.Counter = "click",
                          .Kingdom = _localTrackingService ? _localTrackingService->GetParentPath().value_or("") : "",
                          .Phylum = _storeData ? _storeData->Source : "",
                          .Class = productId,
                          .Genus = _userModel ? _userModel->Genus() : ""});
}

// Starts a purchase. The result arrives later through `OnPurchaseSucceeded` or `OnPurchaseFailed`,
// so whatever the reward step needs is copied now rather than read from the selection then.
void StoreController::OnBuyItemButtonClicked(const ProductItem& item)
{
    TrackClick(item.Id);
    if (!_productsData)
        return;
    _productsData->SetSelectedProduct(item.Id);
    const std::optional<ProductItem>& selected = _productsData->SelectedProductItem();
    // If the id selects no product, the amount and the VIP points are 0.
    _purchasedAmount = selected ? selected->AmountAsLong() : 0;
    _purchasedCurrency = _productsData->SelectedProductType();
    _purchasedVipAmount = selected ? selected->VipPoint : 0;

    const auto purchase = _purchaseFlows ? _purchaseFlows->Create(PurchaseLocation::Store) : nullptr;
    // This test comes before the overlay is shown: with no flow to run, no callback would ever
    // take the overlay down.
    if (!purchase || !_eventExecutor) {
        Logger::Error("StoreController: the purchase cannot be started");
        return;
    }
    // Both handlers are attached and the overlay is up before the flow is queued, so a flow that
    // finishes quickly still finds its listeners, and its `Hide` comes after the `Show`.
    purchase->OnPurchaseFlowSucceeded.AddForEventLifetime(this, &StoreController::OnPurchaseSucceeded);
    purchase->OnFailed.AddForEventLifetime(this, &StoreController::OnPurchaseFailed);
    if (_loadingController)
        _loadingController->Show();
    _eventExecutor->Enqueue(purchase);
}

void StoreController::OnPurchaseSucceeded(const PurchaseFlowEvent::PurchaseFlowResult& result)
{
    // Closing the store can drop the last outside reference to this controller; the pin keeps it
    // alive for the steps after `CloseStore`.
    const auto pin = Self(this);
    // Built first, while the store is still open and the selection, source and tracking path are
    // as they were during the purchase.
    PreparePostPurchaseEvent(result.LastPurchaseTransactionId);
    Logger::Info("StoreController: Purchase Complete");
    if (_loadingController)
        _loadingController->Hide();
    if (_audioController)
        _audioController->PlaySfx(AudioClipType::InAppPurchase, 1.0f);
    CloseStore();
    if (_storeData)
        _storeData->StorePurchaseSucceed();
    PlayChipOrTicketAnimation();
}

void StoreController::OnPurchaseFailed(const ErrorPtr& error)
{
    Logger::Info("StoreController: Purchase Failed");
    if (_loadingController)
        _loadingController->Hide();
    // Clears any prepared event, so a failed purchase cannot be reported by a later reward step.
    _postPurchaseEvent = {};
    // Only a cancelled purchase with the view still present brings up the hint; other failures
    // just take the overlay down here.
    if (ViewAs<IStoreView>() && error && error->Type() == ErrorType::PurchaseCancelled)
        _cancelledPopup.Show();
}

// Reduces the parent tracking path to one of four places. The table test looks at the ending, so
// "table" and a longer path ending in "table" both give "table"; anything unknown, the empty path
// included, counts as "room".
std::string StoreController::PurchaseKingdom(const std::string& parentPath) const
{
    if (parentPath == "lobby")
        return "lobby";
    if (parentPath.ends_with("table"))
        return "table";
    if (parentPath == "reward_center")
        return "reward_center";
    return "room";
}

// Fills the purchase event but does not send it: `Genus` is left open until `OnPostPurchase`,
// which works it out from the amount gained.
void StoreController::PreparePostPurchaseEvent(const std::string& transactionId)
{
    const std::optional<ProductItem> product =
        _productsData ? _productsData->SelectedProductItem() : std::optional<ProductItem>();
    const std::string parentPath = _localTrackingService ? _localTrackingService->GetParentPath().value_or("") : "";
    const std::string kingdom = PurchaseKingdom(parentPath);
    // Vip and Plus rooms are "special"; all others, and a missing room model, are "classic".
    const auto kind = [](RoomModel::SpecialRoomType type) {
        return type == RoomModel::SpecialRoomType::Vip || type == RoomModel::SpecialRoomType::Plus ? "special"
                                                                                                   : "classic";
    };
    const RoomModel::SpecialRoomType roomType =
        _currentRoomModel ? _currentRoomModel->SpecialRoomType : RoomModel::SpecialRoomType::None;
    // The order of these tests is their priority, as each one that applies overwrites the one
    // before. For a Vip room with id 12 the lobby test gives "special:12"; if the kingdom is
    // "table" and the game's source is "abc", that becomes "special:abc"; and if the store was
    // opened for "not_enough", the reason replaces either.
    std::string phylum;
    if (_vuredModel && _vuredModel->IsActive)
        phylum = parentPath;
    if (_vedozoService && _vedozoService->IsVedozoLobbyActive())
        phylum = parentPath;
    if (_currentRoomModel && _currentRoomModel->IsInLobby())
        phylum = std::string(kind(roomType)) + ":" + std::to_string(_currentRoomModel->Id);
    if (kingdom == "table")
        phylum = std::string(kind(roomType)) + ":" + (_activeGameModel ? _activeGameModel->Source() : "");
    if (_storeData && _storeData->Source == "not_enough")
        phylum = _storeData->NotEnoughReason;

    // The price taxonomy comes first, then a colon and the transaction id; with no id the colon is
    // left out as well.
    std::string attribute = product ? product->PriceTaxonomy() : "";
    if (!transactionId.empty())
        attribute += ":" + transactionId;
    _postPurchaseEvent = AnalyticsEvent{.Counter = "purchase",
                                        .Kingdom = kingdom,
                                        .Phylum = phylum,
                                        .Class = _storeData ? _storeData->Source : "",
                                        .Family = product ? product->Id : "",
                                        .Value = product ? product->AmountAsLong() : 0,
                                        .Attribute = attribute};
    Logger::Warn("THIS WILL BE SENT: {0}", _postPurchaseEvent.ToString());
}

// The last step shared by purchases and partner codes. It works purely from the remembered
// `_purchased...` members, so these must be set before it runs. A partner code has set the VIP
// amount to 0 and therefore adds no points.
void StoreController::PlayChipOrTicketAnimation()
{
    if (_purchasedCurrency != PurchaseCurrency::Chip && _purchasedCurrency != PurchaseCurrency::Ticket)
        return;
    if (_purchasedVipAmount > 0 && _vipService)
        _vipService->AddVipPoint(_purchasedVipAmount, "purchase");
    OnPostPurchase(_purchasedCurrency, _purchasedAmount);
    // Nothing waits for the animation; it is started and left to run by itself.
    if (_currencyAnimationService)
        _currencyAnimationService
            ->PlayCurrencyAnimation(_purchasedCurrency == PurchaseCurrency::Chip ? Currency::Chip : Currency::Ticket,
                                    _purchasedAmount)
            .Forget();
}

// Sends the prepared event and then empties it, so one purchase is tracked once. Partner codes
// prepare no event of their own, which is why an empty one is normal here.
void StoreController::OnPostPurchase(PurchaseCurrency currency, std::int64_t amount)
{
    if (_postPurchaseEvent.IsEmpty())
        return;
    // `Genus` describes the user with the bought amount added, by chips or by tickets. The
    // absolute value is taken, so an amount of -500 counts as 500.
    if (_userModel)
        _postPurchaseEvent.Genus = currency == PurchaseCurrency::Ticket
                                       ? _userModel->GenusByAddingTicket(std::llabs(amount))
                                       : _userModel->GenusByAddingChip(std::llabs(amount));
    if (_trackService)
        _trackService->Track(_postPurchaseEvent);
    _postPurchaseEvent = {};
}

// Remembers the partner's reward before the code is checked, in the same members a purchase uses.
// A section without a shown partner is ignored before the overlay appears.
void StoreController::OnPartnerCodeSubmitted(EStoreSection section, const std::string& partnerCode)
{
    const auto type = ParseEnum<PartnerType>(EnumName(section), true);
    const std::optional<PartnerData> partner =
        type && _partnerService ? _partnerService->GetPartner(*type) : std::nullopt;
    if (!partner || !partner->IsShown)
        return;
    _purchasedAmount = partner->Amount;
    _purchasedCurrency = partner->Currency;
    _purchasedVipAmount = 0;
    if (_loadingController)
        _loadingController->Show();
    // A partner was found, so both `type` and the service are known to be present and need no
    // second test.
    _partnerService->VerifyCode(*type, partnerCode);
}

void StoreController::OnPartnerCodeSuccess(PartnerType type)
{
    Logger::Info("StoreController.OnPartnerCodeSuccess: " + EnumName(type) + " Code Success");
    if (_loadingController)
        _loadingController->Hide();
    if (_trackService)
        _trackService->Track({.Counter = Runtime::ToLower(EnumName(type)),
                              .Kingdom = "coupon_code",
                              .Genus = _userModel ? _userModel->Genus() : ""});
    const std::optional<PartnerData> partner = _partnerService ? _partnerService->GetPartner(type) : std::nullopt;
    // The partner's current data is preferred for the message; if the partner can no longer be
    // looked up, the values remembered on submission stand in.
    const std::int64_t amount = partner ? partner->Amount : _purchasedAmount;
    const PurchaseCurrency currency = partner ? partner->Currency : _purchasedCurrency;
    if (!_basicPopupManager)
        return;
    BasicPopupButton check{.Type = PopupButtonType::Check, .IsDisposableOnAction = true};
    // The store stays open behind the popup until the player confirms; only then does it close and
    // the sound and animation play. The action is bound through `Weak`, as the popup belongs to
    // the popup manager and may outlive this controller.
    check.ButtonAction = Weak(this, [this] {
        CloseStore();
        if (_audioController)
            _audioController->PlaySfx(AudioClipType::InAppPurchase, 1.0f);
        PlayChipOrTicketAnimation();
    });
    _basicPopupManager->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(
                Util::LocalizedFormat("partner_success_message", Util::NumberToString(amount),
                                      Util::Localized(currency == PurchaseCurrency::Chip ? "partner_reward_chips"
                                                                                         : "partner_reward_tickets")))
            .SetRightButton(std::move(check))
            .WithOnTop()
            .Build(),
        false);
}

// Takes the overlay down and shows the error's own message, or the generic one without an error
// object. The store stays open, so another code can be entered.
void StoreController::OnPartnerCodeFailure(PartnerType type, const ErrorPtr& error)
{
    Logger::Info("StoreController.{0}:{1} : Error: type: {2}, message: {3}", "OnPartnerCodeFailure", EnumName(type),
                 error ? EnumName(error->Type()) : "", error ? error->ErrorMessage() : "");
    if (_loadingController)
        _loadingController->Hide();
    ShowAlertPopup(error ? error->ErrorMessage() : Util::Localized("generic_error"), false);
}

// Leaving by back reports `StoreClosed`; a completed purchase reports `StorePurchaseSucceed`
// instead, so listeners can tell the two apart.
void StoreController::OnBackButtonPressed()
{
    CloseStore();
    if (_storeData)
        _storeData->StoreClosed();
}

void StoreController::OnVipButtonPressed()
{
    const auto context = Context.Lock();
    if (!context)
        return;
    // The overlay goes up before the VIP center is opened and is passed along with the call; this
    // method does not take it down itself.
    if (_loadingController)
        _loadingController->Show();
    if (_vipService)
        _vipService->TrackVipButtonClickedEvent(_storeData ? _storeData->Source : "");
    OpenVipCenter(*context, _loadingController);
}

void StoreController::OnTapJoyButtonClicked(TapJoy::PlacementType placementType)
{
    _tapJoyHelper->OnTapJoyButtonClicked(placementType);
}

// Counts the offer wall as seen when its tab is opened; sections that map to no placement are not
// tracked.
void StoreController::OnStoreTabChanged(EStoreSection section)
{
    const TapJoy::PlacementType placement = OfferWallPlacementOf(section);
    if (placement != TapJoy::PlacementType::None && _tapJoyService)
        _tapJoyService->TrackHandler().TrackSeenEvent(placement);
}

// Asks the context to close whatever is registered under `IStoreController`, the key and not this
// class. If the context is already gone, there is nothing to do.
void StoreController::CloseStore()
{
    if (const auto context = Context.Lock())
        context->Close<IStoreController>();
}

// Puts the shared section and minimum amount back to Chips and 0, so that one opener's choice does
// not carry over to the next.
Task<> StoreController::Hide()
{
    const auto pin = Self(this);
    // The task is passed on without being awaited, so the reset happens right away. Waiting for
    // the hiding to end could overwrite values that the next opener has set in the meantime.
    Task<> hidden = DisposableBaseController::Hide();
    if (_storeData) {
        _storeData->SetStoreSection(EStoreSection::Chips);
        _storeData->SetMinimumAmountForFilter(0);
    }
    return hidden;
}

} // namespace Quadrel::Core

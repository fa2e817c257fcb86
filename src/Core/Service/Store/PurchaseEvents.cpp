/*
 * Carries a purchase from the fraud check through the store to the refreshes that follow it.
 * PurchaseFlowEvent queues the steps in that order, and all of them work on the same shared
 * services and models. The fraud check and the purchase can fail the flow, whereas the later
 * refreshes are wrapped so that their failures are only logged. The purchase's billing result is
 * kept in the flow, which publishes its payment id on success and then asks for the payment
 * summary outside the queue.
 */
#include "Core/Service/Store/PurchaseEvents.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Store/FetchProductsRequest.h"
#include "Core/Remote/Web/Store/FraudCheckRequest.h"
#include "Core/Remote/Web/Store/PaymentInfoRequest.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Events/AsyncMethodCallEvent.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <cctype>

namespace Quadrel::Core {

namespace {

constexpr int StoreLayout = 2;

// Builds a popup whose single close button also disposes of it. Without a popup manager nothing is
// shown, and the caller's event has already failed by then.
void ShowRefusal(const std::shared_ptr<IBasicPopupManager>& popups, const std::string& message, bool onTheLeft)
{
    if (!popups)
        return;
    auto builder = BasicPopupModel::Builder();
    builder.SetMessage(message).WithOnTop();
    const BasicPopupButton close{.Type = PopupButtonType::Close, .IsDisposableOnAction = true};
    if (onTheLeft)
        builder.SetLeftButton(close);
    else
        builder.SetRightButton(close);
    popups->CreateBasicPopup(builder.Build(), false);
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// A step after the purchase: it always succeeds, and a failure of the refresh it runs is only logged, since the
/// purchase it follows has been charged and verified.
class AfterPurchaseStep final : public QueueableEvent<>
{
public:
    explicit AfterPurchaseStep(QueueableEventPtr step) : _step(std::move(step)) {}

    void Execute() override
    {
        // A missing step counts as done, so an optional refresh can be queued without a check at
        // the call site.
        if (!_step) {
            OnEventSucceeded();
            return;
        }
        // Held by whoever runs this step; the listeners go with it.
        _step->OnFailed.Add(this, [](const ErrorPtr& error) {
            Logger::Warn("[PurchaseFlowEvent]::AfterPurchase a refresh failed; the purchase stands: {0}",
                         error ? error->ToString() : std::string());
        });
        // Success is tied to completion and not to the step's own success, so a failed refresh
        // lets the chain go on too. Both listeners are added before Execute, since a step may
        // finish within that call.
        _step->OnCompleted.Add(this, [this] { OnEventSucceeded(); });
        _step->Execute();
    }

private:
    QueueableEventPtr _step;
};

} // namespace

// The product id is read when the event is built, not when it runs, and is empty if nothing is
// selected. The location is kept as its enum name, for tracking only.
FraudCheckEvent::FraudCheckEvent(StoreServices services, PurchaseLocation location) :
    QueueableWebEvent(services.Web, nullptr), _s(std::move(services)),
    _productId(_s.Products->SelectedProductItem() ? _s.Products->SelectedProductItem()->Id : ""),
    _location(Runtime::EnumName(location))
{}

IWebService::Request FraudCheckEvent::GenerateRequest()
{
    return std::make_shared<FraudCheckRequest>(std::string(BuildInfo::ClientOs()), _productId,
                                               _s.User->UserId.value_or(""));
}

void FraudCheckEvent::OnWebRequestSuccess(FraudCheckResponse response)
{
    const auto status = static_cast<FraudStatus>(response.Status);
    Logger::Info("Fraud response: {0}", Runtime::EnumName(status));
    switch (status) {
    case FraudStatus::None: OnEventSucceeded(); return;
    case FraudStatus::Fraud:
        Refuse(ErrorType::IapFraudError, Util::Localized("iap_fraud_verification_failed_2"));
        return;
    case FraudStatus::Blacklisted:
        Refuse(ErrorType::IapBlacklistedError, Util::Localized("iap_fraud_verification_blacklisted_2"));
        return;
    case FraudStatus::Suspended: {
        const SuspendInfo suspension = response.GetSuspendInfo();
        TrackSuspension(suspension);
        std::string message;
        // A permanent suspension has no end to show, so only the temporary one formats the finish
        // time into its text.
        if (suspension.SuspendType() == PurchaseSuspendType::Permanent)
            message = Util::Localized("fraud_check_block_user_purchase_no_limit");
        else if (suspension.SuspendType() == PurchaseSuspendType::Temp)
            message = Util::LocalizedFormat("fraud_check_block_user_purchase_till_date",
                                            Util::FormatDateTime(suspension.SuspendFinishTime()));
        Refuse(ErrorType::IapSuspendedError, message);
        return;
    }
    }
    // Reached only when the server's number matches none of the cases: the purchase is still
    // blocked, with a general error and no popup.
    OnEventFailed(std::make_shared<Error>(ErrorType::Default));
}

void FraudCheckEvent::OnWebRequestFailure(WebError error)
{
    OnEventFailed(std::make_shared<WebError>(error));
}

// Fails the event before showing the popup, so listeners hear the error first. The same message
// goes into both, and the close button is on the right.
void FraudCheckEvent::Refuse(ErrorType type, std::string message)
{
    OnEventFailed(std::make_shared<Error>(type, message));
    ShowRefusal(_s.Popups, message, false);
}

// Reports the suspension with its end as Unix seconds and, in Value, the seconds left until then,
// which turn negative once the end has passed. Family joins three parts: 3 suspended days, 10 in
// total and the type Temp give "3:10:temp". A missing device leaves Attribute empty, and without a
// tracking service nothing is sent.
void FraudCheckEvent::TrackSuspension(const SuspendInfo& suspension) const
{
    if (!_s.Tracking)
        return;
    const DateTime end = suspension.SuspendFinishTime();
    _s.Tracking->Track({.Counter = "suspend",
                        .Kingdom = "popup_view",
                        .Phylum = _location,
                        .Class = Format("suspend_date:{0}", end.ToUnixSeconds()),
                        .Family = Format("{0}:{1}:{2}", suspension.SuspendDays, suspension.TotalSuspendDays,
                                         LowerCase(Runtime::EnumName(suspension.SuspendType()))),
                        .Genus = _s.User->Genus(),
                        .Value = static_cast<std::int64_t>((end - DateTime::Now()).TotalSeconds()),
                        .Attribute = _s.Device ? _s.Device->GetDeviceIdForTaxonomy() : std::string()});
}

PurchaseEvent::PurchaseEvent(StoreServices services) : _s(std::move(services)) {}

void PurchaseEvent::Execute()
{
    // Read when the event runs, so a product selected after the flow was built but before this
    // step is the one bought.
    _product = _s.Products->SelectedProductItem();
    _productType = _s.Products->SelectedProductType();
    const std::optional<ProductItem>& product = _product;
    if (!product) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "No product is selected."));
        return;
    }
    Logger::Info(Format("PurchaseEvent Started; Current Chips: {0}, Current Tickets: {1}, Production id: {2}, ",
                        _s.User->Chips(), _s.User->Tickets(), product->Id) +
                 Format("Title: {0}, Amount: {1}", product->Title, product->AmountAsLong()));
    const auto self = Runtime::Self(this);
    _s.Billing->PurchaseItem(
        *product, [self](const BillingResult& result) { self->OnPurchased(result); },
        [self](BillingStatus status) { self->OnPurchaseFailed(status); });
}

void PurchaseEvent::OnPurchased(const BillingResult& result)
{
    // The success callback can also bring a status other than Ok; then nothing is tracked or
    // credited.
    if (result.Status != BillingStatus::Ok) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default));
        return;
    }
    const ProductItem& product = *_product;
    if (_s.TrackPurchase)
        _s.TrackPurchase("purchase", product.PriceAmount(), product.Currency(), product.Id);
    // Other currency types leave BoughtChips alone. The total is raised before the success is
    // reported, so a listener that reads it finds the new value.
    if (_productType == PurchaseCurrency::Chip)
        _s.User->BoughtChips += product.AmountAsLong();
    Report(*this).Then([&] { OnEventSucceeded(); }).Then([&] { OnSucceededWithResult.RaiseToAll(result); }).Finish();
}

void PurchaseEvent::OnPurchaseFailed(BillingStatus status)
{
    // The user's own cancellation gets a separate error type and no popup, so that callers can
    // tell it from a real failure.
    if (status == BillingStatus::Cancel) {
        OnEventFailed(std::make_shared<Error>(ErrorType::PurchaseCancelled));
        return;
    }
    OnEventFailed(std::make_shared<Error>(ErrorType::Default));
    // NetworkFailed stays without a popup. NotInitialized names the missing store access, and
    // Banned, Limit, TransactionError and VerificationError all show "purchase_failed", each with
    // the close button on the left.
    if (status != BillingStatus::NetworkFailed)
        ShowRefusal(_s.Popups,
                    Util::Localized(status == BillingStatus::NotInitialized ? "buy_chips_failure_no_google_access"
                                                                            : "purchase_failed"),
                    true);
}

FetchProductsEvent::FetchProductsEvent(StoreServices services) :
    QueueableWebEvent(services.Web, nullptr), _s(std::move(services))
{}

void FetchProductsEvent::Execute()
{
    Logger::Info("[FetchProductsEvent]::Executed");
    QueueableWebEvent::Execute();
}

IWebService::Request FetchProductsEvent::GenerateRequest()
{
    auto request = std::make_shared<FetchProductsRequest>();
    request->SetClientOs("android");
    request->SetUserId(_s.User->UserId.value_or(""));
    request->SetIsAlmostFreeActive(false);
    request->SetStoreLayout(StoreLayout);
    return request;
}

void FetchProductsEvent::OnWebRequestSuccess(FetchProductsResponse response)
{
    if (response.Wheel)
        Logger::Info("wheel " + Platform::ToJson(response.Wheel->Products.value_or(std::vector<ProductItem>{})));
    // The model is filled before the store is initialized, because Initialize prepares the store
    // for the catalogue just fetched. Success comes last, so the next queued step finds both done.
    _s.Products->Fill(response);
    if (_s.Billing)
        _s.Billing->Initialize();
    OnEventSucceeded();
}

PaymentInfoEvent::PaymentInfoEvent(StoreServices services, std::shared_ptr<ILoadingController> loading) :
    QueueableWebEvent(services.Web, std::move(loading)), _s(std::move(services)), _userId(_s.User->UserId.value_or(""))
{}

IWebService::Request PaymentInfoEvent::GenerateRequest()
{
    // The time is taken in UTC when the request is made, not when the event is built.
    return std::make_shared<PaymentInfoRequest>(_userId, _s.PaymentInfoSalt, DateTime::UtcNow().ToUnixSeconds());
}

void PaymentInfoEvent::OnWebRequestSuccess(PaymentInfoResponse response)
{
    // The model is optional: without it the answer is discarded and the event succeeds all the
    // same.
    if (_s.PaymentInfo)
        _s.PaymentInfo->Fill(response.Uid, response.UserCreateDate, response.LastPurchaseDate);
    OnEventSucceeded();
}

PurchaseFlowEvent::PurchaseFlowEvent(StoreServices services, PurchaseLocation location) : _s(std::move(services))
{
    // Heard before any caller's listener, so that the flow's result is out when they hear of the success.
    OnSucceeded.Add(this, [this] { OnFlowSucceeded(); });
    // The payment summary changes with every purchase; asked for once the success has been heard.
    OnCompleted.Add(this, [this] {
        // The flag is set only by a successful flow, so a failed one completes without this
        // request; the exchange clears it so that one success asks once.
        if (std::exchange(_refreshPaymentInfo, false))
            New<PaymentInfoEvent>(_s, nullptr)->Execute();
    });
    auto purchase = New<PurchaseEvent>(_s);
    purchase->OnSucceededWithResult.Add(this, [this](const BillingResult& result) { _billingResult = result; });
    // The check has to stay ahead of the purchase, so that a refusal ends the flow before the
    // store is asked to charge.
    Enqueue(New<FraudCheckEvent>(_s, location));
    Enqueue(purchase);
    Enqueue(New<AfterPurchaseStep>(New<FetchProductsEvent>(_s)));
    // The factory is called here, while the flow is being built, and the event it returns waits in
    // the queue. With no factory the step gets null and simply succeeds.
    Enqueue(New<AfterPurchaseStep>(_s.MakeAdStatusEvent ? _s.MakeAdStatusEvent() : nullptr));
    Enqueue(New<AfterPurchaseStep>(New<AsyncMethodCallEvent<>>(_s.InitializeRewardCenter)));
}

void PurchaseFlowEvent::OnFlowSucceeded()
{
    // The transaction id is empty when no billing result was recorded.
    OnPurchaseFlowSucceeded.RaiseToAll(
        PurchaseFlowResult{.LastPurchaseTransactionId = _billingResult ? _billingResult->PaymentId : ""});
    // Set while the success is being heard and read by the OnCompleted listener, which therefore
    // has to run afterwards.
    _refreshPaymentInfo = true;
}

} // namespace Quadrel::Core

#pragma once

#include "Core/Model/Store/ProductsData.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/IBillingService.h"
#include "Core/Utils/Events/ChainEvent.h"
#include "Core/Utils/Events/QueueableWebEvent.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;
class ITrackService;
class TarvoDeviceInfo;
class UserModel;

/// Where a purchase was started.
enum class PurchaseLocation {
    AutoCampaign = 0,
    ChipOffer = 1,
    SubPackage = 2,
    DailyBonus = 3,
    Store = 4,
    FortuneWheel = 5
};
QUADREL_ENUM(PurchaseLocation, AutoCampaign, ChipOffer, SubPackage, DailyBonus, Store, FortuneWheel)

/// What the purchase operations are built from. The ad configuration and the reward center come as functions, so
/// that the features that own them hand them in.
struct StoreServices
{
    std::shared_ptr<IWebService> Web;
    std::shared_ptr<UserModel> User;
    std::shared_ptr<IBasicPopupManager> Popups;
    std::shared_ptr<ITrackService> Tracking;
    std::shared_ptr<TarvoDeviceInfo> Device;
    std::shared_ptr<ProductsData> Products;
    std::shared_ptr<IBillingService> Billing;
    std::shared_ptr<PaymentInfoModel> PaymentInfo;
    std::string PaymentInfoSalt;
    /// The attribution SDK's purchase record: event name, price, currency code, product id.
    std::function<void(const std::string&, double, const std::string&, const std::string&)> TrackPurchase;
    /// The operation that fetches the ad configuration again.
    std::function<QueueableEventPtr()> MakeAdStatusEvent;
    /// Reloads the reward center.
    std::function<Task<>()> InitializeRewardCenter;
};

/// Asks the web API whether the user may buy the selected product; a refusal shows why.
class FraudCheckEvent final : public QueueableWebEvent<FraudCheckResponse, IWebService>
{
public:
    FraudCheckEvent(StoreServices services, PurchaseLocation location);

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(FraudCheckResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    void Refuse(ErrorType type, std::string message);
    void TrackSuspension(const SuspendInfo& suspension) const;

    StoreServices _s;
    std::string _productId;
    std::string _location;
};

/// The store purchase of the selected product, with its server verification.
class PurchaseEvent final : public QueueableEvent<>
{
public:
    explicit PurchaseEvent(StoreServices services);

    void Execute() override;

    /// Heard after the success.
    Event<const BillingResult&> OnSucceededWithResult;

private:
    void OnPurchased(const BillingResult& result);
    void OnPurchaseFailed(BillingStatus status);

    StoreServices _s;
    /// The product as it was selected when the purchase began: the store answers later, when the selection may
    /// have changed or been cleared.
    std::optional<ProductItem> _product;
    PurchaseCurrency _productType = PurchaseCurrency::None;
};

/// The store's catalogue, into the products model and the store.
class FetchProductsEvent final : public QueueableWebEvent<FetchProductsResponse, IWebService>
{
public:
    explicit FetchProductsEvent(StoreServices services);

    void Execute() override;

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(FetchProductsResponse response) override;
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(error)); }

private:
    StoreServices _s;
};

/// The user's payment summary.
class PaymentInfoEvent final : public QueueableWebEvent<PaymentInfoResponse, IWebService>
{
public:
    PaymentInfoEvent(StoreServices services, std::shared_ptr<ILoadingController> loading);

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(PaymentInfoResponse response) override;
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(error)); }

private:
    StoreServices _s;
    std::string _userId;
};

/// One purchase from the check to the refreshed catalogue, ads and reward center. Once the store has charged and
/// the server has verified, the purchase stands: a refresh that fails is logged and the flow still succeeds.
class PurchaseFlowEvent final : public ChainEvent
{
public:
    struct PurchaseFlowResult
    {
        std::string LastPurchaseTransactionId;
    };

    PurchaseFlowEvent(StoreServices services, PurchaseLocation location);

    Event<const PurchaseFlowResult&> OnPurchaseFlowSucceeded;

private:
    void OnFlowSucceeded();

    StoreServices _s;
    std::optional<BillingResult> _billingResult;
    bool _refreshPaymentInfo = false;
};

} // namespace Quadrel::Core

#pragma once

#include "Packages/CorvanePayments/Stores/GooglePlayTransactionFactory.h"
#include "Packages/CorvanePayments/Stores/PurchaseGoogleCallbackResponse.h"
#include "Packages/CorvanePayments/Stores/StoreCommon.h"

#include <deque>
#include <mutex>

namespace Platform {
class JavaObject;
}

namespace Corvane::Payments::IAP {

/// The adapter of the Google Play billing plug-in, a Java object reached through the Java bridge that answers on the
/// plug-in callback bridge. Purchases go to the plug-in one at a time, in the order asked; each reply becomes a
/// transaction that the factory validates, and the head of the queue moves on when a reply is matched to it.
class GooglePlayStore final : public StoreCommon
{
public:
    static constexpr std::string_view JavaClass = "GooglePlayBillingBridge";
    static constexpr int ReclaimMaxRetries = 5;
    static constexpr std::string_view ItemTypeSubs = "subs";
    static constexpr std::string_view ItemTypeInApp = "inapp";
    static constexpr std::string_view ReclaimKeyReceiptData = "receipt_data";
    static constexpr std::string_view ReclaimKeyReceiptSignature = "receipt_signature";
    static constexpr std::int64_t MicroUnits = 1'000'000;
    static constexpr int UnexpectedException = 10000;
    static constexpr int RemoteException = 10001;
    static constexpr int JsonException = 10002;
    static constexpr int InvalidSignature = 10004;
    static constexpr int NullInAppBillingService = 10010;
    static constexpr int BillingServiceDisconnected = 10011;
    static constexpr int BillingServiceReconnected = 10012;
    static constexpr int BillingServiceConnected = 10013;

    explicit GooglePlayStore(StoreContext context, std::shared_ptr<GooglePlayTransactionFactory> factory = nullptr);

    std::shared_ptr<TransactionFactoryBase> TransactionFactory() const override { return _transactionFactory; }
    Runtime::Task<Core::Result<>> Initialize() override;
    bool PostInitialize() override;
    void Dispose() override;
    Runtime::Task<FetchStoreProductsResult>
    FetchStoreProducts(std::vector<std::optional<std::string>> productIds) override;
    Runtime::Task<Core::Result<>> Purchase(std::shared_ptr<PurchaseRequest> request,
                                           std::shared_ptr<AdditionalPurchaseParams> prePurchaseParams) override;
    Runtime::Task<Core::Result<>> FinishPurchase(TransactionPtr transaction) override;
    void SubscriptionManualReclaim() override;
    void RestorePurchases() override;
    void ClearPaymentQueue() override;
    Runtime::Task<GetUnconsumedProductsResult> GetUnconsumedProducts() override;
    Runtime::Task<VStoreDataResult> GetVStoreData() override;
    void OnResume() override {}

    void OnInitializationCallback(const Reply& reply) override;
    void OnGetProductsCallback(const Reply& reply) override;
    void OnPurchaseCallback(const Reply& reply) override;
    void OnRestorePurchaseCallback(const Reply& reply) override;
    void OnFinishPurchaseCallback(const Reply& reply) override;
    void OnNativeLogCallback(const Reply& reply) override;
    void OnGetUnconsumedProductsCallback(const Reply& reply) override;

    std::string StorePrefix() const override { return "google_play_"; }
    std::string GetMessageForNativeLogCode(int nativeLogCode) const override;

    /// Purchases waiting for the plug-in, the head first.
    std::size_t QueuedPurchases() const;

private:
    struct QueuedPurchase
    {
        std::string RequestId;
        std::string ProductId;
        Runtime::DateTime RequestTime;
        std::vector<std::string> RequestParameters;
    };

    /// Sends the head to the plug-in; a head that the plug-in refuses fails and the next one is sent.
    void PumpQueue();
    /// Fails the head, which no reply can be matched to, and sends the next one.
    void FailHead(const std::string& message);
    void FailQueued(const QueuedPurchase& purchase, const std::string& message);
    std::optional<PassthroughData> RecordForReply(const PurchaseGoogleCallbackResponse& response);
    TransactionPtr DecideTransaction(const PurchaseGoogleCallbackResponse& response, const std::string& productId,
                                     const Reply& reply);
    std::string PurchaseMessage(const PurchaseGoogleCallbackResponse& response, const std::string& replyText) const;
    /// The reply as one JSON text with the purchase data and signature masked.
    static std::string DiagnosticText(const Reply& reply);
    void CallJava(std::string_view method, const std::vector<std::string>& arguments = {});
    void ReleaseInitialization(const Runtime::Task<Core::Result<>>& attempt);

    std::shared_ptr<GooglePlayTransactionFactory> _transactionFactory;
    std::shared_ptr<Platform::JavaObject> _billingService;
    std::optional<Runtime::TaskCompletionSource<Core::Result<>>> _initialization;
    Runtime::Task<Core::Result<>> _initializationTask;
    std::optional<Runtime::TaskCompletionSource<std::optional<std::string>>> _nativeFetchProducts;
    std::optional<Runtime::TaskCompletionSource<GetUnconsumedProductsResult>> _unconsumedProducts;
    mutable std::recursive_mutex _queueLock;
    std::deque<QueuedPurchase> _requestsPendingUpdate;
};

} // namespace Corvane::Payments::IAP

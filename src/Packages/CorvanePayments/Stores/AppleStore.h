/*
 * Declares the Apple side of the in-app purchase stores, together with the StoreKit states and
 * error codes it deals in. Requests leave through `_adapter`, some of them straight from the
 * inline methods here, and native answers come back as `Reply` objects through the `On...Callback`
 * overrides. Fetches, purchases and finishes hand the caller a task, so a request and its answer
 * are two separate steps.
 */
#pragma once

#include "Packages/CorvanePayments/Stores/IAppleStoreAdapter.h"
#include "Packages/CorvanePayments/Stores/StoreCommon.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"

namespace Corvane::Payments::IAP {

enum class AppleStoreType { IOS, MAC };
// The macro repeats the enumerators by hand, here and for the enums below, so a new one has to be
// added in both places.
QUADREL_ENUM(AppleStoreType, IOS, MAC)

enum class SKPaymentTransactionState { Purchasing, Purchased, Failed, Restored, Deferred };
QUADREL_ENUM(SKPaymentTransactionState, Purchasing, Purchased, Failed, Restored, Deferred)

enum class SKError {
    // The values are StoreKit's own numbers and native errors arrive as a plain `int`, as in
    // `GetErrorType`, so they must not be renumbered or closed up: the last one jumps from 5 to
    // 4097.
    Unknown = 0,
    ClientInvalid = 1,
    PaymentCancelled = 2,
    PaymentInvalid = 3,
    PaymentNotAllowed = 4,
    StoreProductNotAvailable = 5,
    XpcConnectionInterrupted = 4097,
};
QUADREL_ENUM(SKError, Unknown, ClientInvalid, PaymentCancelled, PaymentInvalid, PaymentNotAllowed,
             StoreProductNotAvailable, XpcConnectionInterrupted)

/// The transaction factory of the Apple store; the common factory does all it needs.
class AppleTransactionFactory final : public TransactionFactoryBase
{
public:
    using TransactionFactoryBase::TransactionFactoryBase;
};

/// The adapter of Apple's store through `IAppleStoreAdapter`; the only one that lists purchases in flight and prunes
/// the records of those it no longer has.
class AppleStore final : public StoreCommon
{
public:
    static constexpr std::string_view SKErrorDomain = "SKErrorDomain";

    AppleStore(StoreContext context, std::shared_ptr<IAppleStoreAdapter> adapter, bool isMac,
               std::shared_ptr<TransactionFactoryBase> factory = nullptr);

    static TransactionErrorType GetErrorType(int errorCode);
    static bool IsCancelledTransaction(int errorCode, const std::string& errorDomain);

    std::shared_ptr<TransactionFactoryBase> TransactionFactory() const override { return _transactionFactory; }
    Runtime::Task<Core::Result<>> Initialize() override;
    bool PostInitialize() override;
    void Dispose() override;
    void OnResume() override {}
    Runtime::Task<FetchStoreProductsResult>
    FetchStoreProducts(std::vector<std::optional<std::string>> productIds) override;
    Runtime::Task<Core::Result<>> Purchase(std::shared_ptr<PurchaseRequest> request,
                                           std::shared_ptr<AdditionalPurchaseParams> prePurchaseParams) override;
    Runtime::Task<Core::Result<>> FinishPurchase(TransactionPtr transaction) override;
    // Makes the same native call as `RestorePurchases`. Like the other inline forwarders it uses
    // `_adapter` without a check, so the adapter must not be null.
    void SubscriptionManualReclaim() override { _adapter->RefreshReceipt(true); }
    void RestorePurchases() override { _adapter->RefreshReceipt(true); }
    void ClearPaymentQueue() override { _adapter->ClearPaymentQueue(); }
    Runtime::Task<GetUnconsumedProductsResult> GetUnconsumedProducts() override;
    bool CanAccessInflightPurchases() const override { return true; }
    bool IsPurchaseInflight(const std::string& productId) override;
    void PruneNonInflightPassthroughData() override;
    Runtime::Task<VStoreDataResult> GetVStoreData() override;

    void OnInitializationCallback(const Reply&) override {}
    void OnGetProductsCallback(const Reply& reply) override;
    void OnPurchaseCallback(const Reply& reply) override;
    void OnRestorePurchaseCallback(const Reply& reply) override;
    void OnFinishPurchaseCallback(const Reply& reply) override;

    std::string StorePrefix() const override;

private:
    Core::Result<std::vector<std::string>, Core::ErrorCode> GetInflightPurchases();

    std::shared_ptr<TransactionFactoryBase> _transactionFactory;
    std::shared_ptr<IAppleStoreAdapter> _adapter;
    AppleStoreType _storeType;
    // One member, so it holds one native product fetch at a time. The outer optional tells whether
    // there is a source, the inner one lets it complete without any text.
    std::optional<Runtime::TaskCompletionSource<std::optional<std::string>>> _nativeFetchProducts;
};

} // namespace Corvane::Payments::IAP

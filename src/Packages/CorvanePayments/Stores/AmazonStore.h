#pragma once

#include "Packages/CorvaneCore/Tasks/TaskLock.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvanePayments/Stores/AmazonTransactionFactory.h"
#include "Packages/CorvanePayments/Stores/StoreCommon.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"

#include <set>

namespace Corvane::Payments::IAP {

/// A product as the Amazon store describes it: no currency and no price amount, the fields and validity of any
/// store product otherwise.
class AmazonStoreProduct final : public StoreProduct
{
public:
    using StoreProduct::StoreProduct;
};

/// The adapter of the Amazon app store, through the billing plug-in's `AmazonBillingService`, one Java object for the
/// whole process. Product queries go in batches of at most 100 ids, one query at a time; purchases go to the plug-in
/// at once, and a receipt already handled is not handled again.
class AmazonStore final : public StoreCommon
{
public:
    static constexpr std::string_view JavaClass = "AmazonBillingService";
    static constexpr std::size_t MaxSkuRequest = 100;
    static constexpr int UnexpectedException = 10000;
    static constexpr int RemoteException = 10001;
    static constexpr int JsonException = 10002;
    static constexpr int ProductDataResponseFailed = 10007;
    static constexpr int PurchaseResponseFailed = 10008;
    static constexpr int PurchaseUpdatesResponseFailed = 10009;
    static constexpr int UserDataResponseFailed = 10014;

    struct UserData
    {
        std::string UserID;
        std::string Marketplace;

        std::string ToString() const { return "[UserID=" + UserID + ", Marketplace=" + Marketplace + "]"; }
    };
    using UserDataResult = Core::Result<UserData, Core::ErrorCode>;

    explicit AmazonStore(StoreContext context, std::shared_ptr<AmazonTransactionFactory> factory = nullptr);

    /// Forgets the process's Java object, as a new process would.
    static void ResetSharedBillingService();
    /// The three-letter code of a two-letter region, none for one it does not know.
    static std::optional<std::string> ThreeLetterRegion(const std::string& region);

    std::shared_ptr<TransactionFactoryBase> TransactionFactory() const override { return _transactionFactory; }
    Runtime::Task<Core::Result<>> Initialize() override;
    bool PostInitialize() override;
    void Dispose() override;
    void OnResume() override;
    Runtime::Task<FetchStoreProductsResult>
    FetchStoreProducts(std::vector<std::optional<std::string>> productIds) override;
    Runtime::Task<Core::Result<>> Purchase(std::shared_ptr<PurchaseRequest> request,
                                           std::shared_ptr<AdditionalPurchaseParams> prePurchaseParams) override;
    Runtime::Task<Core::Result<>> FinishPurchase(TransactionPtr transaction) override;
    Runtime::Task<VStoreDataResult> GetVStoreData() override;

    void OnInitializationCallback(const Reply& reply) override;
    void OnGetProductsCallback(const Reply& reply) override;
    void OnPurchaseCallback(const Reply& reply) override;
    void OnRestorePurchaseCallback(const Reply&) override {}
    void OnFinishPurchaseCallback(const Reply& reply) override;
    void OnGetUserDataCallback(const Reply& reply) override;

    std::string StorePrefix() const override { return "amazon_"; }
    std::string GetMessageForNativeLogCode(int nativeLogCode) const override;

private:
    void CallJava(std::string_view method, const std::vector<std::string>& arguments = {});
    Runtime::Task<FetchStoreProductsResult> QueryProducts(std::vector<std::string> ids);
    FetchStoreProductsResult BuildProducts() const;

    std::shared_ptr<AmazonTransactionFactory> _transactionFactory;
    Core::TaskLock _fetchProductsLock;
    std::optional<Runtime::TaskCompletionSource<Core::Result<>>> _nativeFetchProducts;
    std::vector<std::string> _productsResponse;
    std::size_t _totalBatches = 0;
    std::size_t _batchesProcessed = 0;
    std::set<std::string> _completedTransactions;
    bool _sandboxMode = false;
    std::optional<Runtime::TaskCompletionSource<Core::Result<>>> _initialization;
    std::optional<Runtime::TaskCompletionSource<UserDataResult>> _userData;
};

} // namespace Corvane::Payments::IAP

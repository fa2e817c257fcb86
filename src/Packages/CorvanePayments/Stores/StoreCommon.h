#pragma once

#include "Packages/CorvanePayments/Catalog/CatalogServiceBase.h"
#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"
#include "Packages/CorvanePayments/Records/IPassthroughDataRepository.h"
#include "Packages/CorvanePayments/Stores/StoreBase.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

class InAppPurchaserBase;
class InAppPurchaseServiceBase;
class IPurchaseTracker;

/// The collaborators that every store adapter is built with.
struct StoreContext
{
    std::weak_ptr<InAppPurchaserBase> Purchaser;
    std::shared_ptr<InAppPurchaseServiceBase> Service;
    std::shared_ptr<const InAppPurchaseSettings> Settings;
    std::shared_ptr<IPassthroughDataRepository> Repository;
    std::shared_ptr<IPurchaseTracker> Tracker;
    std::shared_ptr<CatalogServiceBase> CatalogService;
};

/// The logic that the store adapters share: their plug-in reply ids, reading a reply, the product fetch that joins
/// the catalogue with the store's prices, the tasks that purchase and finish calls answer, and finding the in-flight
/// record a reply belongs to.
class StoreCommon : public StoreBase
{
public:
    static constexpr std::string_view PurchaseFailureString = "purchase_failure";
    static constexpr std::string_view GetProductsFailureString = "get_products_failure";
    static constexpr std::string_view FinishPurchaseFailureString = "finish_purchase_failure";
    static constexpr std::string_view GetInflightPurchasesFailureString = "get_inflight_purchases_failure";
    static constexpr std::string_view PurchaseRequestIsNullString = "purchase_request_is_null";

    explicit StoreCommon(StoreContext context);

    Runtime::Task<FetchProductsResult> FetchProducts() override;
    Runtime::Task<InAppPurchaseServiceResult> InitializePurchase(std::shared_ptr<PurchaseRequest> request) override;
    void SubscriptionManualReclaim() override {}
    void RestorePurchases() override {}
    void ClearPaymentQueue() override {}
    Runtime::Task<GetUnconsumedProductsResult> GetUnconsumedProducts() override;
    bool CanAccessInflightPurchases() const override { return false; }
    bool IsPurchaseInflight(const std::string&) override { return false; }
    void PruneNonInflightPassthroughData() override {}
    Runtime::Task<VStoreDataResult> GetVStoreData() override;
    Runtime::Task<bool> UpdateLocale(std::string) override { return Runtime::Task<bool>::FromResult(true); }
    void OnNativeLogCallback(const Reply& reply) override;
    void OnGetUserDataCallback(const Reply&) override {}
    void OnGetUnconsumedProductsCallback(const Reply&) override {}

    virtual std::string StorePrefix() const = 0;
    virtual std::string GetMessageForNativeLogCode(int nativeLogCode) const;

    /// The eight reply ids joined by "|", registered on first use.
    std::string GetCallbacksInString();
    void UnregisterCallbacks();

    /// The reply's data object with the members of its error object that it lacks; none when the data is no
    /// object.
    static std::optional<Core::VariantMap> GetMergedDataErrorDictionary(const Reply* reply);
    static std::string GetMergedDataErrorDictionaryAsString(const Reply* reply);

    /// The completion source of the product's open purchase, and whether it was made now.
    std::pair<Runtime::TaskCompletionSource<Core::Result<>>, bool>
    CreateOrGetPurchaseTaskForProductId(const std::string& productId);
    std::optional<Runtime::TaskCompletionSource<Core::Result<>>>
    GetPurchaseCompletionSourceForProductId(const std::string& productId);
    /// Completes the product's purchase task when the transaction's state ends a purchase.
    bool CheckAndCompletePurchaseTask(const TransactionPtr& transaction);
    /// Fails the product's purchase task and forgets it, so that the next purchase gets a new one.
    void FailPurchaseTask(const std::string& productId, const std::exception_ptr& error);

    Runtime::TaskCompletionSource<Core::Result<>> CreateOrGetFinishTaskForId(const std::string& id);
    std::optional<Runtime::TaskCompletionSource<Core::Result<>>> GetFinishCompletionSourceForId(const std::string& id);
    bool CheckAndSetFinishTaskResult(const std::string& id, const Core::Result<>& result);

    static void FinalizeTaskWithException(const std::optional<Runtime::TaskCompletionSource<Core::Result<>>>& source,
                                          const std::exception_ptr& error);

    /// The record bound to the transaction id, else the newest unbound record of the product, which is then bound.
    std::optional<PassthroughData> FindPassthroughData(const std::string& transactionId,
                                                       const std::optional<std::string>& productId);

    static Core::Result<std::vector<Core::VariantMap>, Core::ErrorCode>
    FetchProductResultToProductsList(const std::optional<Core::VariantMap>& response, std::string_view productsKey);

    std::string GetNativeLogCodeMessage(int nativeCode, const std::string& nativeMessage) const;
    std::string FailureCode(std::string_view failure) const { return StorePrefix() + std::string(failure); }

protected:
    std::shared_ptr<InAppPurchaserBase> Purchaser() const { return _context.Purchaser.lock(); }
    const StoreContext& Context() const { return _context; }
    const InAppPurchaseSettings& Settings() const { return *_context.Settings; }
    void Track(const struct PurchaseTrackEvent& event) const;
    /// The start of a purchase reply, under the purchaser's session.
    void TrackPurchaseCallbackStart() const;
    /// The end of a purchase reply under the store's family, then the complete event when a purchase came of it.
    void TrackPurchaseCallbackEnd(const std::optional<std::string>& productId, std::string storeFamily,
                                  std::optional<std::string> genus, const std::optional<std::string>& requestId,
                                  bool complete) const;
    /// Restores the receipts with the purchase server under retry and reports the outcome through the purchaser.
    void ReclaimAndReport(std::optional<std::string> receipt, std::optional<std::vector<Core::VariantMap>> receiptsData,
                          int maxRetries);
    /// The purchase server's country and currency for the currency of the purchaser's first item, the products
    /// fetched first when they are not complete. `storeCountry` answers first when it knows the country.
    Runtime::Task<VStoreDataResult>
    CountryOfPurchaseForFirstItem(std::optional<std::string> preferredCountry,
                                  std::function<std::optional<std::string>()> storeCountry = nullptr);

private:
    Runtime::Task<FetchProductsResult> FetchFromStore(std::optional<std::vector<CatalogProduct>> catalog);
    std::vector<CatalogProduct> FallbackCatalog() const;

    StoreContext _context;
    std::map<std::string, Runtime::TaskCompletionSource<Core::Result<>>> _currentPurchases;
    std::map<std::string, Runtime::TaskCompletionSource<Core::Result<>>> _currentFinishes;
    std::string _pluginBridgeCallbacks;
    Runtime::Task<FetchProductsResult> _fetchProductsTask;
};

} // namespace Corvane::Payments::IAP

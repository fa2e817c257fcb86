#pragma once

#include "Packages/CorvaneCore/Tasks/RetryHelper.h"
#include "Packages/CorvanePayments/Catalog/CachedCatalog.h"
#include "Packages/CorvanePayments/Catalog/CatalogSerializerBase.h"
#include "Packages/CorvanePayments/Catalog/CatalogServiceBase.h"
#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"
#include "Packages/CorvanePayments/PackageInfo.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"
#include "Packages/CorvanePayments/Records/IPassthroughDataRepository.h"
#include "Runtime/CancellationSource.h"
#include "Runtime/OrderedMap.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {
class PreferencesBase;
class ThreadDispatcherBase;
} // namespace Corvane::Core

namespace Corvane::Services {
class ServiceClientBase;
}

namespace Corvane::Payments::IAP {

class InAppPurchaseServiceBase;
class IPurchaseTracker;
class StoreBase;

/// The purchaser: owns the store adapter that the settings choose, the records of purchases in flight, the merged
/// catalogue and the queue of validated purchases that wait for the game. It initialises the store under retry, runs
/// the purchase chain (pre-purchase call, risk screen, in-flight guard, store purchase), announces validated
/// purchases until the game finishes them, and refreshes the catalogue.
///
/// Made with `New`; every continuation holds it weakly. All of it runs on the main thread.
class InAppPurchaser final : public InAppPurchaserBase
{
public:
    using PendingEntry = std::pair<TransactionPtr, std::optional<PassthroughData>>;
    using PendingCompletion = Runtime::OrderedMap<std::string, PendingEntry>;

    static constexpr std::string_view DefaultCatalogDirectory = "IAP";
    static constexpr std::string_view SessionIdPrefix = "s-";
    static constexpr std::string_view UserHashPrefix = "u-";
    static constexpr std::string_view UserHashingDisabled = "UserHashingDisabled";
    /// The package version that the tracking events name.
    static constexpr std::string_view PackageVersion = PackageInfo::PackageVersion;
    static constexpr std::size_t ScreenCacheEntriesBeforePruning = 100;

    /// Everything the purchaser works with. `PersistentDataPath` holds the risk-screen cache.
    struct Collaborators
    {
        std::shared_ptr<CatalogServiceBase> CatalogService;
        std::shared_ptr<InAppPurchaseServiceBase> Service;
        std::shared_ptr<IPurchaseTracker> Tracker;
        std::shared_ptr<const InAppPurchaseSettings> Settings;
        std::shared_ptr<CatalogSerializerBase> CatalogSerializer;
        std::shared_ptr<Core::PreferencesBase> Preferences;
        std::shared_ptr<Core::ThreadDispatcherBase> ThreadDispatcher;
        std::shared_ptr<Services::ServiceClientBase> ServiceClient;
        std::string PersistentDataPath;
    };

    using ResourceReader = std::function<std::optional<std::string>(const std::string& path)>;
    /// Makes the adapter of a store kind; none for a kind it does not serve.
    using StoreFactory = std::function<std::shared_ptr<StoreBase>(Store store, const struct StoreContext& context)>;

    /// With the built-in catalogue of the directory ("IAP" when empty) and the settings' catalogue file, when the
    /// reader (`FindResource` when none) has one.
    static std::shared_ptr<InAppPurchaser>
    CreateWithCatalogFromFile(Collaborators collaborators, std::optional<std::string> directory = std::nullopt,
                              ResourceReader findResource = nullptr, bool forceInMemoryStorage = false);
    static std::shared_ptr<InAppPurchaser> CreateWithCatalogJSON(Collaborators collaborators,
                                                                 const std::string& catalogJson,
                                                                 bool forceInMemoryStorage = false);
    InAppPurchaser(Collaborators collaborators, std::optional<CachedCatalog> initialCatalog,
                   bool forceInMemoryStorage = false);
    ~InAppPurchaser() override;

    /// A packaged text of the assets, by its reference without extension; none when there is none.
    static std::optional<std::string> FindResource(const std::string& path);

    /// Stores made for the kinds that the library has no adapter of; the simulation store otherwise.
    static void SetStoreFactory(StoreFactory factory);
    /// When set, used in place of the purchaser's own store by every operation.
    static void SetOverrideStore(std::shared_ptr<StoreBase> store);
    static std::shared_ptr<StoreBase> OverrideStore();

    const std::vector<PurchasableItem>& PurchasableItems() const override { return _items; }
    PurchasableItemsStatus ItemsStatus() const override { return _itemsStatus; }
    const std::map<std::string, PurchasableItem>& PurchasableItemsByProductCode() const override
    {
        return _itemsByCode;
    }
    const std::map<std::string, PurchasableItem>& PurchasableItemsByProductId() const override { return _itemsById; }
    const std::optional<Core::VariantMap>& SubscriptionIntroductoryPricingEligibility() const override
    {
        return _introPricingEligibility;
    }
    const std::string& SessionId() const override { return _sessionId; }

    void Dispose() override;
    void OnResume() override;
    Runtime::Task<Core::Result<>> Initialize() override;
    Runtime::Task<FetchProductsResult> FetchProducts() override;
    Runtime::Task<Core::ErrorInfoPtr> Purchase(std::shared_ptr<PurchaseRequest> request) override;
    Runtime::Task<FetchTransactionHistoryResult> FetchTransactionHistory(TransactionHistoryRequest request) override;
    Runtime::Task<Core::Result<>> FinishTransaction(std::string transactionId) override;
    Runtime::Task<FetchProductsResult> UpdateWebCurrency(std::string currency) override;
    Runtime::Task<FetchProductsResult> UpdateWebLocale(std::string locale) override;
    Runtime::Task<FetchProductsResult> UpdateWebCountry(std::string country) override;
    DiagnosticInfo GetDiagnosticInfo() const override;
    void GetSubscriptionIntroductoryPricingEligibility() override;
    Runtime::Task<VStoreDataResult>
    GetVStoreData(std::string deepLinkUri, bool includePlayerId, bool includeLocale,
                  std::optional<std::vector<std::pair<std::string, std::string>>> additionalQueryParams) override;
    void RestorePurchases() override;
    void ClearPaymentQueue() override;
    Runtime::Task<GetUnconsumedProductsResult> GetUnconsumedProducts() override;
    Runtime::Task<Core::Result<SubscriptionsById, Core::ErrorCode>> GetUserSubscriptionsInformation(bool active);
    Runtime::Task<Core::Result<SubscriptionList, Core::ErrorCode>> GetUserSubscriptions(bool active);
    void SubscriptionManualReclaim();

    void OnPurchaseWarningEvent(TransactionPtr transaction, std::optional<PassthroughData> record,
                                std::string message) override;
    void OnPurchaseCompletedEvent(TransactionPtr transaction, std::optional<PassthroughData> record) override;
    void OnPurchaseCancelledEvent(TransactionPtr transaction, std::optional<PassthroughData> record) override;
    void OnPurchaseFailedEvent(TransactionPtr transaction, std::optional<PassthroughData> record) override;
    void OnPurchasePendingApprovalEvent(TransactionPtr transaction, std::optional<PassthroughData> record) override;
    void OnPurchasePendingEvent(TransactionPtr transaction, std::optional<PassthroughData> record,
                                bool willComplete) override;
    void OnPurchaseRestoredEvent(bool status, std::optional<std::vector<IAP::PurchaseRestored>> restored) override;

    /// Blocked unless the player has a recent cached screen result that passed.
    virtual bool ShouldBlockBasedOnScreenCache();
    virtual void CacheScreenResult(const Core::VariantMap& screenResult);

    /// The store in use: the override when there is one.
    std::shared_ptr<StoreBase> Store() const;
    std::shared_ptr<IPassthroughDataRepository> GetPassthroughDataRepository() const { return _repository; }
    std::size_t GetPendingCompletionCount() const { return _pendingCompletion.size(); }
    /// Completed purchases the game has not finished yet, by transaction id, with their passthrough records.
    const PendingCompletion& GetPendingCompletion() const { return _pendingCompletion; }

    /// "u-" and the SHA-1 of the session's maker-wide user id in hexadecimal; none without a session.
    static std::optional<std::string>
    ComputeUserHash(const std::shared_ptr<Services::ServiceClientBase>& serviceClient);
    static std::optional<std::string> GetProductUrl(const InAppPurchaseServiceResult& prePurchase);
    static std::string GetRequestId(const TransactionPtr& transaction, const std::optional<PassthroughData>& record);
    static std::optional<PurchaseRequestInfo> GetPurchaseRequestInfo(const TransactionPtr& transaction,
                                                                     const std::optional<PassthroughData>& record);

private:
    std::shared_ptr<StoreBase> CreateStore();
    void Track(const struct PurchaseTrackEvent& event) const;
    void TrackInitialize(const std::string& phylum, std::optional<std::string> genus = std::nullopt) const;
    void TrackPurchase(const std::string& phylum, const std::string& className, std::optional<std::string> family,
                       std::optional<std::string> genus, std::optional<std::string> milestone,
                       std::optional<std::int64_t> value = 1) const;
    void TrackFinish(const std::string& phylum, const std::string& product, std::optional<std::string> family,
                     std::optional<std::string> genus, const std::string& requestId,
                     std::optional<std::int64_t> value = 1) const;

    CachedCatalog ChooseStartingCatalog();
    void BeginStoreInitialization();
    void BeginStoreInitializationAtNextReady();
    Runtime::Task<Core::Result<>> InitializeStore();
    /// The store-initialisation task, waited for at most the settings' time-out: none when the time ran out.
    Runtime::Task<std::optional<Core::Result<>>> WaitForStoreInit();

    void PopulateCatalog(const CachedCatalog& catalog, PurchasableItemsStatus status);
    Runtime::Task<FetchProductsResult> FetchProductsWithDelay(Runtime::TimeSpan currentDelay);
    FetchProductsResult CurrentItems(PurchasableItemsStatus status, std::vector<std::string> invalidIds = {}) const;
    void KickOffCatalogRefresh(Runtime::TimeSpan currentDelay, bool succeeded);
    void CancelCatalogRefresh();

    Runtime::Task<Core::ErrorInfoPtr> RunPurchase(std::shared_ptr<PurchaseRequest> request);
    Runtime::Task<bool> RunRiskScreen(InAppPurchaseServiceResult prePurchase);
    static bool PassesPrePurchaseAuthorization(const InAppPurchaseServiceResult& prePurchase);
    Runtime::Task<Core::ErrorInfoPtr> RunStoreStep(std::shared_ptr<PurchaseRequest> request,
                                                   InAppPurchaseServiceResult prePurchase);
    void RefusePurchase(const std::shared_ptr<PurchaseRequest>& request, TransactionErrorType error,
                        const std::string& message, std::optional<std::string> rejection);
    /// Where the risk screen's results are cached; empty, for no cache, without a data folder.
    std::string ScreenCacheFolder() const;

    Runtime::Task<Core::Result<>> CompleteTransaction();
    Runtime::Task<Core::Result<>> RunFinish(std::string transactionId);

    Runtime::Task<FetchProductsResult> FetchAfterWebUpdate();
    VStoreDataResult BuildVStoreLink(const std::string& deepLinkUri, bool includePlayerId, bool includeLocale,
                                     const std::optional<std::vector<std::pair<std::string, std::string>>>& extra,
                                     const std::optional<std::string>& currency,
                                     const std::optional<std::string>& country);

    Collaborators _collaborators;
    std::optional<CachedCatalog> _initialCatalog;
    std::string _sessionId;
    std::shared_ptr<IPassthroughDataRepository> _repository;
    std::shared_ptr<StoreBase> _store;
    std::shared_ptr<Core::RetryHelper<Core::Result<>>> _transactionCompleteRetryer;
    std::shared_ptr<Core::RetryHelper<Core::Result<>>> _storeInitRetryer;
    std::shared_ptr<Core::RetryHelper<InAppPurchaseServiceResult>> _introPricingRetryer;
    std::optional<Runtime::TaskCompletionSource<Core::Result<>>> _storeInitSource;
    std::optional<Runtime::Task<Core::Result<>>> _storeInitTask;
    bool _storeInitBegun = false;
    /// The service client's next readiness, which begins the store's initialization.
    Runtime::Subscriptions _untilReady;
    std::optional<Runtime::CancellationSource> _refreshCancelSource;
    std::uint64_t _refreshGeneration = 0;
    bool _isDisposed = false;

    std::vector<PurchasableItem> _items;
    PurchasableItemsStatus _itemsStatus = PurchasableItemsStatus::CatalogAndStoreProductsNotFetched;
    std::map<std::string, PurchasableItem> _itemsByCode;
    std::map<std::string, PurchasableItem> _itemsById;
    std::optional<Core::VariantMap> _introPricingEligibility;
    PendingCompletion _pendingCompletion;
};

} // namespace Corvane::Payments::IAP

#pragma once

#include "Packages/CorvaneCore/Device/DeviceTypes.h"
#include "Packages/CorvanePayments/Model/ISimulatorStoreController.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/CorvanePayments/Model/SimulatorStoreControllerDefault.h"
#include "Packages/CorvanePayments/Model/WebStoreRecords.h"
#include "Runtime/TimeSpan.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Core {
class DeviceInfoBase;
class ThreadDispatcherBase;
} // namespace Corvane::Core

namespace Corvane::Payments::IAP {

/// One retry policy: at most `MaxRetries` retries, waits from `InitialDelay` growing by `Multiplier` up to `MaxDelay`.
struct RetryPolicy
{
    int MaxRetries = 0;
    Runtime::TimeSpan InitialDelay;
    double Multiplier = 2.0;
    Runtime::TimeSpan MaxDelay;
};

/// The one configuration of the purchase library, built once by the host game before the purchaser and only read
/// afterwards. Besides plain values it derives the active store, its wire name, the game SKU and the catalogue and
/// web-store addresses.
class InAppPurchaseSettings
{
public:
    static constexpr int Unbounded = std::numeric_limits<int>::max();

    /// Every setting with its default; `Build` copies them one to one and checks nothing.
    struct Builder
    {
        explicit Builder(const Core::DeviceInfoBase& deviceInfo);
        /// The same defaults from the two device facts that they need.
        Builder(Core::DevicePlatform platform, const std::string& persistentDataPath);
        /// The defaults, then the values of `initial` except the slice, the local address, the multi-SKU flag, the
        /// store-init retry count and the unconsumed-fetch and consumption policies.
        explicit Builder(const InAppPurchaseSettings& initial);

        InAppPurchaseSettings Build() const;

        Core::DevicePlatform Platform = Core::DevicePlatform::Android;
        IAP::Environment Environment = Environment::Production;
        int DevEnvironmentSlice = 1;
        std::string LocalEnvironmentIp = "127.0.0.1";
        std::optional<std::string> CorvaneAppId;
        std::optional<std::string> GameVersion;
        std::optional<std::string> ClientSharedKey;
        std::optional<std::string> DeveloperNamespace;
        std::optional<std::string> GooglePublicKey;
        std::optional<std::string> FacebookAppId;
        std::optional<std::string> FacebookToken;
        bool DetectIrregularActivity = true;
        bool InitializeInAppPurchaserOnConstruct = true;
        std::shared_ptr<Core::ThreadDispatcherBase> ThreadDispatcher;
        std::shared_ptr<ISimulatorStoreController> SimulatorStoreController =
            std::make_shared<SimulatorStoreControllerDefault>();

        std::optional<AndroidStore> AndroidStoreOverride;
        std::optional<StandaloneStore> StandaloneStoreOverride;
        std::optional<WebStore> WebStoreOverride;
        std::optional<std::string> GameSkuLabel;
        bool IsMultiSku = false;
        bool UseUniversalCatalog = false;
        std::vector<std::string> DirectPayVendors{"STRIPE", "BRAINTREE", "FREE"};

        std::string CachedCatalogFilePath;
        std::string CachedCatalogPreferencesKey = "IAPCatalogCache";
        std::string PurchaseRequestsPreferencesKey = "IAPPurchaseRequestsCache";
        std::string PurchaseRequestsFileName = "purchase_requests.json";
        std::string PassthroughDataRepositoryFileKey = "passthrough_data_repository";
        Runtime::TimeSpan ScreenResultCacheTime = Runtime::TimeSpan::MaxValue();
        std::string ScreenResultCacheFilePath;

        Runtime::TimeSpan StoreInitTimeout = Runtime::TimeSpan::FromSeconds(15);
        Runtime::TimeSpan StoreFetchProductsTimeout = Runtime::TimeSpan::FromSeconds(10);
        Runtime::TimeSpan VStoreDataTimeout = Runtime::TimeSpan::FromSeconds(2);
        Runtime::TimeSpan CatalogTimeout = Runtime::TimeSpan::FromSeconds(10);
        Runtime::TimeSpan StoreCatalogTimeout = Runtime::TimeSpan::FromSeconds(10);

        RetryPolicy Catalog{3, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromSeconds(1)};
        RetryPolicy StoreCatalog{3, Runtime::TimeSpan::FromSeconds(5), 2.0, Runtime::TimeSpan::FromMinutes(1)};
        RetryPolicy StoreInit{Unbounded, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromMinutes(5)};
        /// The count is unused: the refresh runs for as long as the purchaser does.
        RetryPolicy RefreshCatalog{0, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromMinutes(5)};
        RetryPolicy SubscriptionIntroPricingEligibility{2, Runtime::TimeSpan::FromSeconds(5), 2.0,
                                                        Runtime::TimeSpan::FromSeconds(10)};
        RetryPolicy Transaction{100, Runtime::TimeSpan::FromSeconds(60), 2.0, Runtime::TimeSpan::FromMinutes(5)};
        RetryPolicy MakeWebPurchase{3, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromMinutes(1)};
        /// 60 milliseconds: the completion queue waits for the game's subscriber only briefly.
        RetryPolicy CompleteTransaction{10, Runtime::TimeSpan::FromMilliseconds(60), 2.0,
                                        Runtime::TimeSpan::FromSeconds(1)};
        RetryPolicy FetchUnconsumed{4, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromMinutes(5)};
        RetryPolicy Consume{Unbounded, Runtime::TimeSpan::FromSeconds(1), 2.0, Runtime::TimeSpan::FromMinutes(5)};

        std::string InitialWebCurrency = "USD";
        std::string InitialWebLocale = "en_US";
        std::string InitialWebCountry = "US";
        std::string StaticFilesRootUrl;
        bool IsEmailRequired = false;
        bool IsZipRequired = false;
        std::string DirectPayIconUrl;
        bool DirectPayDisplayItemDescription = true;
        std::string CorvaneStoreBaseUrl;

        /// The hosts of the maker's catalogue file server and of its web store; they point at the sandbox.
        std::string CatalogServerHost = "127.0.0.1/iap";
        std::string WebStoreProductionHost = "127.0.0.1/store";
        std::string WebStoreStagingHost = "127.0.0.1/store-staging";
        std::string WebStoreDevelopmentHost = "127.0.0.1/store-dev";
    };

    explicit InAppPurchaseSettings(const Builder& builder) : _values(builder) {}
    InAppPurchaseSettings(const InAppPurchaseSettings&) = default;
    InAppPurchaseSettings(InAppPurchaseSettings&&) = default;
    InAppPurchaseSettings& operator=(const InAppPurchaseSettings&) = default;
    InAppPurchaseSettings& operator=(InAppPurchaseSettings&&) = default;
    virtual ~InAppPurchaseSettings() = default;

    const Builder& Values() const { return _values; }

    // Each setting as a property of its own; the setters exist for hosts that adjust a built object.
#define CORVANE_IAP_SETTING_GET(Type, Name)                                                                            \
    const Type& Name() const { return _values.Name; }
#define CORVANE_IAP_SETTING(Type, Name)                                                                                \
    CORVANE_IAP_SETTING_GET(Type, Name)                                                                                \
    void Set##Name(Type value) { _values.Name = std::move(value); }
    CORVANE_IAP_SETTING(Core::DevicePlatform, Platform)
    CORVANE_IAP_SETTING(IAP::Environment, Environment)
    CORVANE_IAP_SETTING(int, DevEnvironmentSlice)
    CORVANE_IAP_SETTING(std::string, LocalEnvironmentIp)
    CORVANE_IAP_SETTING(std::optional<std::string>, CorvaneAppId)
    CORVANE_IAP_SETTING(std::optional<std::string>, GameVersion)
    CORVANE_IAP_SETTING(std::optional<std::string>, ClientSharedKey)
    CORVANE_IAP_SETTING(std::optional<std::string>, DeveloperNamespace)
    CORVANE_IAP_SETTING(std::optional<std::string>, GooglePublicKey)
    CORVANE_IAP_SETTING(std::optional<std::string>, FacebookAppId)
    CORVANE_IAP_SETTING(std::optional<std::string>, FacebookToken)
    CORVANE_IAP_SETTING(bool, DetectIrregularActivity)
    CORVANE_IAP_SETTING(bool, InitializeInAppPurchaserOnConstruct)
    CORVANE_IAP_SETTING(std::shared_ptr<Core::ThreadDispatcherBase>, ThreadDispatcher)
    CORVANE_IAP_SETTING(std::shared_ptr<ISimulatorStoreController>, SimulatorStoreController)
    CORVANE_IAP_SETTING(std::optional<AndroidStore>, AndroidStoreOverride)
    CORVANE_IAP_SETTING(std::optional<StandaloneStore>, StandaloneStoreOverride)
    CORVANE_IAP_SETTING(std::optional<WebStore>, WebStoreOverride)
    CORVANE_IAP_SETTING_GET(std::optional<std::string>, GameSkuLabel)
    CORVANE_IAP_SETTING_GET(bool, IsMultiSku)
    CORVANE_IAP_SETTING(bool, UseUniversalCatalog)
    CORVANE_IAP_SETTING(std::vector<std::string>, DirectPayVendors)
    CORVANE_IAP_SETTING(std::string, CachedCatalogFilePath)
    CORVANE_IAP_SETTING(std::string, CachedCatalogPreferencesKey)
    CORVANE_IAP_SETTING(std::string, PurchaseRequestsPreferencesKey)
    CORVANE_IAP_SETTING(std::string, PurchaseRequestsFileName)
    CORVANE_IAP_SETTING(std::string, PassthroughDataRepositoryFileKey)
    CORVANE_IAP_SETTING(Runtime::TimeSpan, ScreenResultCacheTime)
    CORVANE_IAP_SETTING(std::string, ScreenResultCacheFilePath)
    CORVANE_IAP_SETTING_GET(Runtime::TimeSpan, StoreInitTimeout)
    CORVANE_IAP_SETTING_GET(Runtime::TimeSpan, StoreFetchProductsTimeout)
    CORVANE_IAP_SETTING(Runtime::TimeSpan, VStoreDataTimeout)
    CORVANE_IAP_SETTING(Runtime::TimeSpan, CatalogTimeout)
    CORVANE_IAP_SETTING(Runtime::TimeSpan, StoreCatalogTimeout)
    CORVANE_IAP_SETTING(std::string, InitialWebCurrency)
    CORVANE_IAP_SETTING(std::string, InitialWebLocale)
    CORVANE_IAP_SETTING(std::string, InitialWebCountry)
    CORVANE_IAP_SETTING(std::string, StaticFilesRootUrl)
    CORVANE_IAP_SETTING(bool, IsEmailRequired)
    CORVANE_IAP_SETTING(bool, IsZipRequired)
    CORVANE_IAP_SETTING(std::string, DirectPayIconUrl)
    CORVANE_IAP_SETTING(bool, DirectPayDisplayItemDescription)
#undef CORVANE_IAP_SETTING
#undef CORVANE_IAP_SETTING_GET

    // The retry policies under their flat names; `Values()` keeps them grouped.
#define CORVANE_IAP_RETRY_FIELD(Type, Name, Policy, Field)                                                             \
    Type Name() const { return _values.Policy.Field; }                                                                 \
    void Set##Name(Type value) { _values.Policy.Field = value; }
#define CORVANE_IAP_RETRY(Policy, CountName, FirstName, GrowthName, CapName)                                           \
    CORVANE_IAP_RETRY_FIELD(int, CountName, Policy, MaxRetries)                                                        \
    CORVANE_IAP_RETRY_FIELD(Runtime::TimeSpan, FirstName, Policy, InitialDelay)                                        \
    CORVANE_IAP_RETRY_FIELD(double, GrowthName, Policy, Multiplier)                                                    \
    CORVANE_IAP_RETRY_FIELD(Runtime::TimeSpan, CapName, Policy, MaxDelay)
    CORVANE_IAP_RETRY(Catalog, CatalogMaxRetries, CatalogRetryInitialDelay, CatalogRetryIntervalMultiplier,
                      CatalogMaxRetryDelay)
    CORVANE_IAP_RETRY(StoreCatalog, StoreCatalogMaxRetries, StoreCatalogRetryInitialDelay,
                      StoreCatalogRetryIntervalMultiplier, StoreCatalogMaxRetryDelay)
    CORVANE_IAP_RETRY(StoreInit, StoreInitMaxRetries, StoreInitRetryInitialDelay, StoreInitRetryIntervalMultiplier,
                      StoreInitMaxRetryDelay)
    CORVANE_IAP_RETRY_FIELD(Runtime::TimeSpan, RefreshCatalogInitialDelay, RefreshCatalog, InitialDelay)
    CORVANE_IAP_RETRY_FIELD(double, RefreshCatalogIntervalMultiplier, RefreshCatalog, Multiplier)
    CORVANE_IAP_RETRY_FIELD(Runtime::TimeSpan, RefreshCatalogMaxDelay, RefreshCatalog, MaxDelay)
    CORVANE_IAP_RETRY(SubscriptionIntroPricingEligibility, SubscriptionIntroPricingEligibilityMaxRetry,
                      SubscriptionIntroPricingEligibilityInitialDelay,
                      SubscriptionIntroPricingEligibilityIntervalMultiplier,
                      SubscriptionIntroPricingEligibilityMaxRetryDelay)
    CORVANE_IAP_RETRY(Transaction, TransactionMaxRetries, TransactionRetryInitialDelay,
                      TransactionRetryIntervalMultiplier, TransactionMaxRetryDelay)
    CORVANE_IAP_RETRY(MakeWebPurchase, MakeWebPurchaseMaxRetries, MakeWebPurchaseInitialDelay,
                      MakeWebPurchaseRetryIntervalMultiplier, MakeWebPurchaseMaxRetryDelay)
    CORVANE_IAP_RETRY(CompleteTransaction, CompleteTransactionMaxRetries, CompleteTransactionRetryInitialDelay,
                      CompleteTransactionRetryIntervalMultiplier, CompleteTransactionMaxRetryDelay)
    CORVANE_IAP_RETRY(FetchUnconsumed, FetchUnconsumedInitMaxRetries, FetchUnconsumedRetryInitialDelay,
                      FetchUnconsumedRetryIntervalMultiplier, FetchUnconsumedMaxRetryDelay)
    CORVANE_IAP_RETRY(Consume, ConsumeInitMaxRetries, ConsumeRetryInitialDelay, ConsumeRetryIntervalMultiplier,
                      ConsumeMaxRetryDelay)
#undef CORVANE_IAP_RETRY
#undef CORVANE_IAP_RETRY_FIELD

    /// Only on the built object; no builder field sets it.
    const std::optional<std::string>& StripeAppId() const { return _stripeAppId; }
    void SetStripeAppId(std::optional<std::string> value) { _stripeAppId = std::move(value); }

    /// Hooks a serialiser calls around writing and after reading the object; the values need no preparation.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    /// The store to use; a host with other stores than these may decide it itself.
    virtual Store DetermineStore() const;
    Store ActiveStore() const { return DetermineStore(); }
    /// The store's wire name, such as "google_play".
    std::string ActiveStoreName() const;
    bool IsActiveStoreMobile() const;
    /// The same answer as `IsActiveStoreMobile`.
    bool DetermineIsActiveStoreMobile() const { return IsActiveStoreMobile(); }
    bool SendMetadataOnlyInInitialize() const;
    /// The store name in upper case, then "-" and the label when there is one: GOOGLE_PLAY.
    std::string GameSku() const;
    std::string CatalogFile() const { return GameSku() + ".json"; }
    std::string CatalogUrl() const;
    /// The configured address, else the environment's web store with the app id.
    std::string CorvaneStoreBaseUrl() const;
    bool IsValid() const { return _values.GameVersion && _values.ClientSharedKey; }

    /// The persistent data folder, then "IAP", then "cachedCatalog.json"; empty, for no file, without a data folder.
    static std::string GetCachedCatalogDefaultPath(const Core::DeviceInfoBase& deviceInfo);
    static std::string GetCachedCatalogDefaultPath(const std::string& persistentDataPath);

    static std::string StoreName(Store store);

private:
    Builder _values;
    std::optional<std::string> _stripeAppId;
};

} // namespace Corvane::Payments::IAP

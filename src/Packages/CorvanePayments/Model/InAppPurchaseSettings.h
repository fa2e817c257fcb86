#pragma once

#include "Packages/CorvaneCore/Device/DeviceTypes.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/CorvanePayments/Model/WebStoreRecords.h"
#include "Runtime/TimeSpan.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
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

    const Builder& Values() const { return _values; }

    Store DetermineStore() const;
    Store ActiveStore() const { return DetermineStore(); }
    /// The store's wire name, such as "google_play".
    std::string ActiveStoreName() const;
    bool IsActiveStoreMobile() const;
    bool SendMetadataOnlyInInitialize() const;
    /// The store name in upper case, then "-" and the label when there is one: GOOGLE_PLAY.
    std::string GameSku() const;
    std::string CatalogFile() const { return GameSku() + ".json"; }
    std::string CatalogUrl() const;
    /// The configured address, else the environment's web store with the app id.
    std::string CorvaneStoreBaseUrl() const;
    bool IsValid() const { return _values.GameVersion && _values.ClientSharedKey; }

    /// The persistent data folder, then "IAP", then "cachedCatalog.json".
    static std::string GetCachedCatalogDefaultPath(const Core::DeviceInfoBase& deviceInfo);
    static std::string GetCachedCatalogDefaultPath(const std::string& persistentDataPath);

    static std::string StoreName(Store store);

private:
    Builder _values;
};

} // namespace Corvane::Payments::IAP

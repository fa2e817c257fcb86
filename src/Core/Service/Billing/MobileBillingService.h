#pragma once

#include "Core/Remote/Web/WebTypes.h"
#include "Core/Service/Store/IBillingService.h"
#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"
#include "Packages/CorvanePayments/Model/PurchaseEventArgs.h"
#include "Packages/CorvanePayments/Model/PurchaseResults.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Runtime/IDisposable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Corvane::Core {
class PreferencesBase;
class ThreadDispatcherBase;
} // namespace Corvane::Core

namespace Corvane::Services {
class ServiceClientBase;
}

namespace Corvane::Payments::IAP {
class IPurchaseTracker;
}

namespace Kvr::RemoteLogging {
class IRemoteLogger;
}

namespace Quadrel::Core {

class ICrashReportService;
class IWebService;
class ProductsData;
class TarvoIAPPackage;
class TarvoIAPService;
class UserModel;

/// A store purchase that failed; reported to the crash reporter, never thrown at a caller.
class PurchaseFailedException final : public Runtime::Exception
{
public:
    using Runtime::Exception::Exception;
};

/// The game's purchases through the store: builds the purchase library on the first `Initialize` with the game's
/// catalogue and purchase server, buys one product at a time and turns each outcome of the library, and each failed
/// receipt verification, into a `BillingStatus` for the caller of that product. The game's server credits a
/// purchase when it accepts the receipt; this service only finishes the purchase afterwards.
class MobileBillingService final : public IBillingService, public IDisposable
{
public:
    struct Services
    {
        std::shared_ptr<Corvane::Core::ThreadDispatcherBase> ThreadDispatcher;
        std::shared_ptr<Corvane::Services::ServiceClientBase> ServiceClient;
        std::shared_ptr<Corvane::Core::PreferencesBase> Preferences;
        std::shared_ptr<Corvane::Payments::IAP::IPurchaseTracker> Tracker;
        std::shared_ptr<ProductsData> Products;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IWebService> Web;
        /// The device facts that the library's settings start from.
        Corvane::Core::DevicePlatform Platform = Corvane::Core::DevicePlatform::Android;
        std::string PersistentDataPath;
        /// Optional.
        std::shared_ptr<ICrashReportService> CrashReports;
        /// Optional.
        std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;
        /// The store's licence key of the build.
        std::string GooglePublicKey;
        /// A packaged catalogue text by its name; the library's own lookup when none.
        Corvane::Payments::IAP::InAppPurchaser::ResourceReader FindResource;
    };

    static constexpr std::string_view RemoteLogContext = "purchase";
    static constexpr std::string_view GooglePublicKeySetting = "GooglePublicKey";
    static constexpr std::string_view TestAppId = "5004606";
    static constexpr std::string_view ProductionAppId = "5004581";
    static constexpr std::string_view TestAppIdSetting = "DevCorvaneAppId";
    static constexpr std::string_view ProductionAppIdSetting = "ProdCorvaneAppId";

    explicit MobileBillingService(Services services);
    ~MobileBillingService() override;

    void Initialize() override;
    void PurchaseItem(const ProductItem& product, std::function<void(BillingResult)> onSuccess,
                      std::function<void(BillingStatus)> onFailure) override;

    /// The library's settings for a build of that environment.
    static Corvane::Payments::IAP::InAppPurchaseSettings CreateIAPSettings(const Services& services,
                                                                           Environment environment);
    /// The completion as the remote log keeps it: without receipt and signature.
    static std::string ToStringInternal(const Corvane::Payments::IAP::PurchaseCompleteEventArgs& args);

    /// Null before the first `Initialize`.
    std::shared_ptr<Corvane::Payments::IAP::InAppPurchaser> Purchaser() const;

    /// A verified purchase that nobody waits for any more has been finished: one that an earlier run began and that
    /// the store gave back at this start, or one whose caller heard a failure already (a receipt that the server
    /// checked again, a payment approved later). The server has credited it; the balance shown must be asked again.
    Event<const std::string&> OnUnawaitedPurchaseCompleted;
    /// Stops the library's work and lets go of the purchases still waited for; for a host that shuts down. A purchase
    /// cut off so comes back from the store at the next start.
    void Dispose() override;

private:
    struct Callbacks
    {
        std::function<void(BillingResult)> OnSuccess;
        std::function<void(BillingStatus)> OnFailure;
    };

    void Subscribe();
    void OnPurchaseCompleted(const Corvane::Payments::IAP::PurchaseCompleteEventArgs& args);
    void OnPurchaseFailed(const Corvane::Payments::IAP::PurchaseFailedEventArgs& args);
    void OnPurchaseCancelled(const Corvane::Payments::IAP::PurchaseCanceledEventArgs& args);
    void OnPurchasePending(const Corvane::Payments::IAP::PurchasePendingEventArgs& args);
    void OnPurchasePendingApproval(const Corvane::Payments::IAP::PurchasePendingApprovalEventArgs& args);
    void OnCatalogUpdated(const Corvane::Payments::IAP::CatalogEventArgs& args);
    void OnVerificationStarted(const std::string& productId);
    void OnVerificationFailed(const std::string& productId, BillingStatus status);
    /// Hands the status to the product's failure callback, once, and forgets that callback.
    void Fail(const std::string& productId, BillingStatus status);

    Services _s;
    std::shared_ptr<TarvoIAPService> _purchaseService;
    std::shared_ptr<TarvoIAPPackage> _iapPackage;
    std::shared_ptr<Corvane::Payments::IAP::InAppPurchaser> _iap;
    /// The callbacks of the purchase in progress of each product; a later purchase of that product replaces them.
    std::map<std::string, Callbacks> _callbacks;
};

} // namespace Quadrel::Core

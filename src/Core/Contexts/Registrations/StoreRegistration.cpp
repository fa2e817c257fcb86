/*
 * Wires the store into the common context: the catalogue and payment models, the billing service,
 * partners, the start-up fetches and the factory for purchases. What they share is
 * `StoreServicesOf`, which gathers the services a purchase or a fetch needs from the locator into
 * one bundle; the factory asks for a fresh bundle at each purchase, while the two fetches share
 * one. The models go in before billing, since billing takes the products from the locator.
 * Callbacks and objects that refer back to the locator do so weakly and give up quietly when it is
 * gone.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Store/PaymentInfoModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/Billing/GamePurchaseTracker.h"
#include "Core/Service/Billing/MobileBillingService.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/FortuneWheel/FortuneWheelService.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/RewardCenter/RewardCenterService.h"
#include "Core/Service/Store/FetchProductsEvent.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/Store/PaymentInfoEvent.h"
#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Util.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

using Registrations::Locator;

namespace Registrations {
namespace {

/// The store's and the offers' purchases, made from the common context's services at each purchase.
class PurchaseFlowFactory final : public IPurchaseFlowFactory
{
public:
    explicit PurchaseFlowFactory(Handle<Locator> common) : _common(std::move(common)) {}

    std::shared_ptr<PurchaseFlowEvent> Create(PurchaseLocation location) override
    {
        // A purchase asked for after the common context has gone gets null, so callers have to
        // check the result. Collecting the services here rather than in the constructor lets the
        // factory be registered before the services it will use.
        const auto locator = _common.Lock();
        return locator ? New<PurchaseFlowEvent>(CommonContextInitializer::StoreServicesOf(locator), location) : nullptr;
    }

private:
    // Weak, because the locator holds this factory: a strong reference would form a ring that
    // keeps both alive.
    Handle<Locator> _common;
};

} // namespace

// Billing comes last because `RegisterBilling` reads `ProductsData` back from the locator.
void RegisterStoreModels(Locator& common)
{
    common.Add(New<ProductsData>());
    common.Add(New<StoreData>());
    common.Add(New<PaymentInfoModel>());
    RegisterBilling(common);
}

// The Corvane provider and the device info are dereferenced straight away, so both must be
// registered before this call. The user model and the tracking, web, crash report and logging
// services are also looked up now, once.
void RegisterBilling(Locator& common)
{
    const auto corvane = common.Get<ICorvanePackageProvider>();
    const auto user = common.Get<UserModel>();
    const auto device = common.Get<TarvoDeviceInfo>();
    const auto billing = New<MobileBillingService>(MobileBillingService::Services{
        .ThreadDispatcher = corvane->ThreadDispatcher(),
        .ServiceClient = corvane->ServicesCommon(),
        .Preferences = corvane->Preferences(),
        .Tracker = New<GamePurchaseTracker>(common.Get<ITrackService>(), user),
        .Products = common.Get<ProductsData>(),
        .User = user,
        .Web = common.Get<IWebService>(),
        .Platform = device->Platform(),
        .PersistentDataPath = device->PersistentDataPath(),
        .CrashReports = common.Get<ICrashReportService>(),
        .RemoteLogger = common.Get<Kvr::RemoteLogging::IRemoteLogger>(),
        .GooglePublicKey =
            Platform::Get<Platform::Settings>().GetString(MobileBillingService::GooglePublicKeySetting, ""),
        .FindResource = nullptr});
    // A purchase of an earlier run that the store gave back and the server credited now: the balance is asked for
    // again, as after every purchase of this run, and a bought spin is fetched, so that the wheels offer it at once
    // instead of at the next arrival.
    billing->OnUnawaitedPurchaseCompleted.AddForEventLifetime(
        billing.get(), [requests = Handle<Locator>(&common)](const std::string& productId) {
            // The handler belongs to the billing service, which the locator holds, so it keeps
            // only a weak handle to the locator. The request and wheel services are looked up when
            // the event fires and needn't exist when billing is registered.
            const auto locator = requests.Lock();
            if (!locator)
                return;
            if (const auto service = locator->Get<IRequestService>())
                service->SendGetChips();
            const auto products = locator->Get<ProductsData>();
            const auto wheels = locator->Get<IFortuneWheelService>();
            // With wheel products "spin1" and "spin5", a completed "spin5" refreshes the wheels,
            // while "chips10" leads to the balance request alone. A null wheel list counts as no
            // match.
            if (products && wheels && products->WheelProducts &&
                std::ranges::any_of(*products->WheelProducts,
                                    [&](const ProductItem& product) { return product.Id == productId; }))
                wheels->GetFreshUserData().Forget();
        });
    // Registered after the handler is attached, so whoever gets billing from the locator finds the
    // handler in place.
    common.Add<IBillingService>(billing);
}

// The web service, user model and remote logger are taken here, so they must be in the locator
// first.
void RegisterPartners(Locator& common)
{
    common.Add<IPartnerService>(New<PartnerService>(
        PartnerService::Services{.Web = common.Get<IWebService>(),
                                 .User = common.Get<UserModel>(),
                                 .RemoteLogger = common.Get<Kvr::RemoteLogging::IRemoteLogger>(),
                                 .Salt = Constants::Partner::FizzoHash(),
                                 .Localize = [](std::string_view key) { return Util::Localized(key); }}));
}

// Returns the fetches unstarted: each of the two makes and runs its event when called. Both hold
// copies of one service bundle taken now, so billing and the store models must be registered
// before this.
std::vector<LoginEvent::Fetch> StoreFetches(const std::shared_ptr<Locator>& common)
{
    // The fetched catalogue fills the products model, then prepares the store for it.
    const StoreServices store = CommonContextInitializer::StoreServicesOf(common);
    // The continuation takes the error and drops it, so a failed catalogue or payment fetch
    // doesn't pass its error to whoever waits for the task.
    const auto run = [](QueueableEventPtr event) { return ExecuteAsTask(event).Then([](const ErrorPtr&) {}); };
    return {[store, run] { return run(New<FetchProductsEvent>(store)); },
            [store, run] { return run(New<PaymentInfoEvent>(store, nullptr)); }};
}

void RegisterPurchaseFlows(const std::shared_ptr<Locator>& common)
{
    common->Add<IPurchaseFlowFactory>(New<PurchaseFlowFactory>(Handle<Locator>(common)));
}

} // namespace Registrations

// Builds a new bundle from what is registered at the moment of the call. A service registered
// later isn't seen by a bundle already made, apart from the ad service and the reward center,
// which are looked up at use.
StoreServices CommonContextInitializer::StoreServicesOf(const std::shared_ptr<Locator>& common)
{
    // The attribution SDK's purchase record takes the price as invariant text.
    auto trackPurchase = [attribution = common->Get<IAppsFlyerTrackService>()](
                             const std::string& eventName, double price, const std::string& currencyCode,
                             const std::string& productId) {
        // Attribution is optional here: with no such service, the call does nothing and the
        // purchase goes on.
        if (attribution)
            attribution->TrackPurchase(eventName, Runtime::ToText(price), currencyCode, productId);
    };
    return StoreServices{.Web = common->Get<IWebService>(),
                         .User = common->Get<UserModel>(),
                         .Popups = common->Get<IBasicPopupManager>(),
                         .Tracking = common->Get<ITrackService>(),
                         .Device = common->Get<TarvoDeviceInfo>(),
                         .Products = common->Get<ProductsData>(),
                         .Billing = common->Get<IBillingService>(),
                         .PaymentInfo = common->Get<PaymentInfoModel>(),
                         .PaymentInfoSalt = WebSalts::FromSettings(Platform::Get<Platform::Settings>()).PaymentInfo,
                         .TrackPurchase = std::move(trackPurchase),
                         // The ad service is made later in the start-up: looked up when a purchase refreshes it.
                         .MakeAdStatusEvent = [locator = std::weak_ptr<Locator>(common)]() -> QueueableEventPtr {
                             // Null when the context has gone or has no ad service, so whoever
                             // queues the event must check it. The weak pointer keeps a bundle
                             // held by a running purchase from prolonging the locator's life.
                             const auto held = locator.lock();
                             const auto ads = held ? held->Get<IAdService>() : nullptr;
                             return ads ? ads->GetAdStatusEvent() : nullptr;
                         },
                         // So is the reward center, whose steps a purchase may have completed.
                         .InitializeRewardCenter = [locator = std::weak_ptr<Locator>(common)]() -> Task<> {
                             const auto held = locator.lock();
                             const auto rewardCenter = held ? held->Get<IRewardCenterService>() : nullptr;
                             // A completed task instead of an empty one lets the caller wait on it
                             // without a check.
                             return rewardCenter ? Task<>(rewardCenter->InitializeDataAsync()) : Task<>::Completed();
                         }};
}

} // namespace Quadrel::Core

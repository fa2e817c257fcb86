#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"

#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvanePayments/Records/PassthroughDataRepository.h"
#include "Packages/CorvanePayments/Records/PreferencesIOService.h"
#include "Packages/CorvanePayments/Records/PurchaseRequestLegacySerializer.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/AmazonStore.h"
#include "Packages/CorvanePayments/Stores/AppleStore.h"
#include "Packages/CorvanePayments/Stores/AppleStoreAdapter.h"
#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"
#include "Packages/CorvanePayments/Stores/SimulationStore.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Host/Services.h"

#include <fstream>
#include <sstream>

namespace Corvane::Payments::IAP {

using Core::Result;
using Runtime::Task;

namespace {

/// Process-wide, as the stores they stand for are.
struct StoreOverrides
{
    std::shared_ptr<StoreBase> Override;
    InAppPurchaser::StoreFactory Factory;
};

StoreOverrides& Overrides()
{
    static StoreOverrides overrides;
    return overrides;
}

std::string TimestampText(Runtime::DateTime time)
{
    return time.ToString("o");
}

} // namespace

std::shared_ptr<InAppPurchaser> InAppPurchaser::CreateWithCatalogFromFile(Collaborators collaborators,
                                                                          std::optional<std::string> directory,
                                                                          ResourceReader findResource,
                                                                          bool forceInMemoryStorage)
{
    std::string file = collaborators.Settings->CatalogFile();
    if (const auto dot = file.rfind('.'); dot != std::string::npos)
        file.resize(dot);
    const std::string path =
        (directory && !directory->empty() ? *directory : std::string(DefaultCatalogDirectory)) + "/" + file;
    const std::optional<std::string> text = findResource ? findResource(path) : FindResource(path);
    if (text && !text->empty())
        return CreateWithCatalogJSON(std::move(collaborators), *text, forceInMemoryStorage);
    return New<InAppPurchaser>(std::move(collaborators), std::nullopt, forceInMemoryStorage);
}

std::shared_ptr<InAppPurchaser> InAppPurchaser::CreateWithCatalogJSON(Collaborators collaborators,
                                                                      const std::string& catalogJson,
                                                                      bool forceInMemoryStorage)
{
    std::optional<CachedCatalog> initial;
    const FetchCatalogProductsResult parsed = collaborators.CatalogService->ParseProducts(catalogJson, std::nullopt);
    if (parsed.IsSuccessful()) {
        initial = CachedCatalog{{}, parsed.SuccessValue().CatalogTimestamp};
        for (const CatalogProduct& product : parsed.SuccessValue().Products)
            initial->Items.emplace_back(PurchasableItem(product, std::nullopt));
    }
    return New<InAppPurchaser>(std::move(collaborators), std::move(initial), forceInMemoryStorage);
}

std::optional<std::string> InAppPurchaser::FindResource(const std::string& path)
{
    const auto assets = Platform::Find<Platform::AssetLoader>();
    if (!assets)
        return std::nullopt;
    try {
        std::ifstream input(assets->PathOf(path + ".json"), std::ios::binary);
        if (!input)
            return std::nullopt;
        std::ostringstream text;
        text << input.rdbuf();
        return text.str();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void InAppPurchaser::SetStoreFactory(StoreFactory factory)
{
    Overrides().Factory = std::move(factory);
}

void InAppPurchaser::SetOverrideStore(std::shared_ptr<StoreBase> store)
{
    Overrides().Override = std::move(store);
}

std::shared_ptr<StoreBase> InAppPurchaser::OverrideStore()
{
    return Overrides().Override;
}

InAppPurchaser::InAppPurchaser(Collaborators collaborators, std::optional<CachedCatalog> initialCatalog,
                               bool forceInMemoryStorage) :
    _collaborators(std::move(collaborators)), _initialCatalog(std::move(initialCatalog)),
    _sessionId(std::string(SessionIdPrefix) + Platform::NewGuid())
{
    const InAppPurchaseSettings& settings = *_collaborators.Settings;
    // The records always live in the preferences: file storage is not offered on this platform.
    static_cast<void>(forceInMemoryStorage);
    const auto storage = std::make_shared<PreferencesIOService>("", _collaborators.Preferences);
    const auto legacy = New<PurchaseRequestLegacySerializer>(storage, settings.Values().PurchaseRequestsPreferencesKey);
    _repository = New<PassthroughDataRepository>(storage, settings.Values().PassthroughDataRepositoryFileKey, legacy);
    _store = CreateStore();

    const RetryPolicy& complete = settings.Values().CompleteTransaction;
    _transactionCompleteRetryer = New<Core::RetryHelper<Result<>>>(
        [weak = std::weak_ptr(Self(this))]() -> Task<Result<>> {
            const auto self = weak.lock();
            return self ? self->CompleteTransaction() : Task<Result<>>::Canceled();
        },
        complete.MaxRetries, complete.InitialDelay, complete.Multiplier, complete.MaxDelay, nullptr,
        settings.Values().ThreadDispatcher);
    const RetryPolicy& init = settings.Values().StoreInit;
    _storeInitRetryer = New<Core::RetryHelper<Result<>>>(
        [weak = std::weak_ptr(Self(this))]() -> Task<Result<>> {
            const auto self = weak.lock();
            return self ? self->InitializeStore() : Task<Result<>>::Canceled();
        },
        init.MaxRetries, init.InitialDelay, init.Multiplier, init.MaxDelay, nullptr,
        settings.Values().ThreadDispatcher);

    if (settings.Values().InitializeInAppPurchaserOnConstruct)
        Initialize();
}

InAppPurchaser::~InAppPurchaser() = default;

std::shared_ptr<StoreBase> InAppPurchaser::CreateStore()
{
    const StoreContext context{std::weak_ptr<InAppPurchaserBase>(Self(this)),
                               _collaborators.Service,
                               _collaborators.Settings,
                               _repository,
                               _collaborators.Tracker,
                               _collaborators.CatalogService};
    const IAP::Store kind = _collaborators.Settings->ActiveStore();
    switch (kind) {
    case IAP::Store::Apple:
    case IAP::Store::AppleMac:
        return New<AppleStore>(context, AppleStoreAdapter::CreateInstance(_collaborators.ThreadDispatcher),
                               kind == IAP::Store::AppleMac);
    case IAP::Store::GooglePlay: return New<GooglePlayStore>(context);
    case IAP::Store::Amazon: return New<AmazonStore>(context);
    case IAP::Store::Facebook:
    case IAP::Store::DirectPay:
    case IAP::Store::Steam:
    case IAP::Store::MicrosoftUWP:
    case IAP::Store::StripeAndroid:
        // These stores come from outside the library, made by name; the simulation stands in for a missing one.
        if (Overrides().Factory)
            if (auto store = Overrides().Factory(kind, context))
                return store;
        break;
    default: break;
    }
    return New<SimulationStore>(context);
}

std::shared_ptr<StoreBase> InAppPurchaser::Store() const
{
    return Overrides().Override ? Overrides().Override : _store;
}

void InAppPurchaser::Track(const PurchaseTrackEvent& event) const
{
    if (_collaborators.Tracker)
        _collaborators.Tracker->LogEvent(event);
}

void InAppPurchaser::TrackInitialize(const std::string& phylum, std::optional<std::string> genus) const
{
    Track(CountEvent("count.iap_initialize", {.Kingdom = "initialize",
                                              .Phylum = phylum,
                                              .Class = std::string(PackageVersion),
                                              .Family = _collaborators.Settings->Values().GameVersion,
                                              .Genus = std::move(genus),
                                              .Milestone = _sessionId}));
}

void InAppPurchaser::TrackPurchase(const std::string& phylum, const std::string& className,
                                   std::optional<std::string> family, std::optional<std::string> genus,
                                   std::optional<std::string> milestone, std::optional<std::int64_t> value) const
{
    Track(CountEvent("count.iap_purchase", {.Kingdom = "purchase",
                                            .Phylum = phylum,
                                            .Value = value,
                                            .Class = className,
                                            .Family = std::move(family),
                                            .Genus = std::move(genus),
                                            .Milestone = std::move(milestone)}));
}

void InAppPurchaser::TrackFinish(const std::string& phylum, const std::string& product,
                                 std::optional<std::string> family, std::optional<std::string> genus,
                                 const std::string& requestId, std::optional<std::int64_t> value) const
{
    Track(CountEvent("count.iap_finish_purchase", {.Kingdom = "finishPurchase",
                                                   .Phylum = phylum,
                                                   .Value = value,
                                                   .Class = product,
                                                   .Family = std::move(family),
                                                   .Genus = std::move(genus),
                                                   .Milestone = requestId}));
}

CachedCatalog InAppPurchaser::ChooseStartingCatalog()
{
    const CatalogLoadResult cached = _collaborators.CatalogSerializer
                                         ? _collaborators.CatalogSerializer->Load()
                                         : CatalogLoadResult::Error(CatalogSerializerError::NoCacheFound);
    const bool initialUsable = _initialCatalog && !_initialCatalog->IsEmpty();
    std::string className;
    CachedCatalog chosen;
    std::optional<std::string> family;
    std::optional<std::string> genus;
    if (!cached.IsSuccessful() || cached.SuccessValue().IsEmpty()) {
        if (!initialUsable) {
            className = "no_catalog";
            chosen = CachedCatalog{{}, Runtime::DateTime::MinValue()};
        } else {
            className = "default_only";
            chosen = *_initialCatalog;
            family = TimestampText(_initialCatalog->CatalogTimestamp);
        }
    } else {
        const CachedCatalog& stored = cached.SuccessValue();
        genus = TimestampText(stored.CatalogTimestamp);
        if (_initialCatalog && _initialCatalog->CatalogTimestamp > stored.CatalogTimestamp) {
            className = "default_selected";
            chosen = *_initialCatalog;
            family = TimestampText(_initialCatalog->CatalogTimestamp);
        } else {
            className = "cached_selected";
            chosen = stored;
            family = _initialCatalog ? TimestampText(_initialCatalog->CatalogTimestamp) : "<none>";
        }
    }
    Track(CountEvent("count.iap_initial_catalog", {.Kingdom = "initial_catalog",
                                                   .Phylum = "load",
                                                   .Class = className,
                                                   .Family = family,
                                                   .Genus = genus,
                                                   .Milestone = _sessionId}));
    return chosen;
}

Task<Result<>> InAppPurchaser::Initialize()
{
    if (_storeInitTask)
        return *_storeInitTask;
    const Runtime::TaskCompletionSource<Result<>> source;
    _storeInitSource = source;
    _storeInitTask = source.GetTask();
    TrackInitialize("started");
    PopulateCatalog(ChooseStartingCatalog(), PurchasableItemsStatus::CatalogAndStoreProductsNotFetched);

    if (const auto& client = _collaborators.ServiceClient) {
        client->WaitForReady().Callback([weak = std::weak_ptr(Self(this))](const Task<bool>& ready) {
            const auto self = weak.lock();
            if (!self)
                return;
            if (!ready.IsFaulted() && self->_collaborators.ServiceClient->HasUserAuth())
                self->BeginStoreInitialization();
            else
                // A client that was not ready yet tells when it is; the store waits for that.
                self->BeginStoreInitializationAtNextReady();
        });
    } else {
        BeginStoreInitialization();
    }

    const InAppPurchaseSettings::Builder& values = _collaborators.Settings->Values();
    WebCurrency = values.InitialWebCurrency;
    WebLocale = values.InitialWebLocale;
    WebCountry = values.InitialWebCountry;
    FetchProducts();
    return *_storeInitTask;
}

void InAppPurchaser::BeginStoreInitializationAtNextReady()
{
    if (_storeInitBegun || !_untilReady.Empty())
        return;
    _untilReady.Add(_collaborators.ServiceClient->Ready(), this, [this] {
        _untilReady.Clear();
        BeginStoreInitialization();
    });
}

void InAppPurchaser::BeginStoreInitialization()
{
    if (_storeInitBegun || _isDisposed)
        return;
    _storeInitBegun = true;
    TrackInitialize("store_started");
    _storeInitRetryer->RunTask().Callback([weak = std::weak_ptr(Self(this))](const Task<Result<>>& done) {
        const auto self = weak.lock();
        if (!self)
            return;
        if (done.IsSucceeded() && done.Result().IsSuccessful()) {
            self->_storeInitSource->TrySetResult(Result<>::Success());
            return;
        }
        self->TrackInitialize("failed", "Max retries");
        self->_storeInitSource->TrySetResult(Result<>::Error({}, std::string("store initization failed")));
    });
}

Task<Result<>> InAppPurchaser::InitializeStore()
{
    // A disposed purchaser's store is no longer touched, whatever attempt was still due.
    if (_isDisposed)
        return Task<Result<>>::FromResult(Result<>::Error({}, std::string("InAppPurchaser was disposed")));
    Task<Result<>> attempt;
    try {
        attempt = Store()->Initialize();
    } catch (...) {
        attempt = Task<Result<>>::FromException(std::current_exception());
    }
    return attempt.Callback([weak = std::weak_ptr(Self(this))](const Task<Result<>>& done) -> Result<> {
        const auto self = weak.lock();
        if (!self || self->_isDisposed)
            return Result<>::Error({}, std::string("InAppPurchaser was disposed"));
        if (done.IsFaulted()) {
            self->TrackInitialize("failed", ExceptionMessage(done.Error()));
            std::rethrow_exception(done.Error());
        }
        if (done.IsCanceled()) {
            self->TrackInitialize("failed", "cancelled");
            throw Runtime::CanceledException();
        }
        const Result<>& result = done.Result();
        if (!result.IsSuccessful()) {
            self->TrackInitialize("failed", result.ErrorInfo()->Message());
            return result;
        }
        self->TrackInitialize("succeed");
        const auto store = self->Store();
        if (store->CanAccessInflightPurchases())
            store->PruneNonInflightPassthroughData();
        store->PostInitialize();
        return result;
    });
}

Task<std::optional<Result<>>> InAppPurchaser::WaitForStoreInit()
{
    return Core::Timeout(*_storeInitTask, _collaborators.Settings->Values().StoreInitTimeout,
                         _collaborators.Settings->Values().ThreadDispatcher)
        .Callback([](const Task<Task<Result<>>>& waited) -> std::optional<Result<>> {
            if (waited.IsCanceled())
                return std::nullopt;
            return waited.Result().Result();
        });
}

void InAppPurchaser::OnResume()
{
    if (_storeInitTask && _storeInitTask->IsSucceeded() && _storeInitTask->Result().PeekSuccessful())
        Store()->OnResume();
}

void InAppPurchaser::Dispose()
{
    if (_isDisposed)
        return;
    _isDisposed = true;
    CancelCatalogRefresh();
    if (const auto factory = Store()->TransactionFactory())
        factory->Dispose();
    Store()->Dispose();
    // The retriers stop, so that nothing calls the disposed store again; a wait under way ends now.
    for (const auto& retrier : {_storeInitRetryer, _transactionCompleteRetryer}) {
        retrier->Stop();
        retrier->ForceRetryNow();
    }
    if (_introPricingRetryer) {
        _introPricingRetryer->Stop();
        _introPricingRetryer->ForceRetryNow();
    }
    _untilReady.Clear();
}

DiagnosticInfo InAppPurchaser::GetDiagnosticInfo() const
{
    const auto factory = Store()->TransactionFactory();
    return {_collaborators.Settings->ActiveStoreName(), _collaborators.Settings->IsActiveStoreMobile(),
            _storeInitTask && _storeInitTask->IsSucceeded() && _storeInitTask->Result().PeekSuccessful(),
            factory ? factory->GetSaveRetryingCount() : 0, static_cast<int>(_pendingCompletion.size())};
}

} // namespace Corvane::Payments::IAP

/*
 * Carries a store purchase from the game's request to its outcome. PurchaseItem files a pair of
 * callbacks under the product id, and events from the purchase library or the receipt verifier
 * later look the pair up by that id. Initialize has to run first, since it builds the verifier,
 * the library and the subscriptions that bring those events. The callback map is the shared state:
 * Fail empties the failure half and leaves the success half, and a completion reads from this
 * whether a caller still waits. Prices travel the other way, from the store's catalogue into the
 * products model.
 */
#include "Core/Service/Billing/MobileBillingService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Service/Billing/TarvoIAPCatalogService.h"
#include "Core/Service/Billing/TarvoIAPPackage.h"
#include "Core/Service/Billing/TarvoIAPService.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

using namespace Corvane::Payments::IAP;
using Corvane::Core::VariantMap;

namespace {

// Puts the separator after the last pair as well: metadata {a: 1, b: 2} gives "a: 1 ;; b: 2 ;; ".
// A purchase without request info gives an empty text.
std::string MetadataText(const std::optional<PurchaseRequestInfo>& info)
{
    std::string text;
    if (info)
        for (const auto& [key, value] : info->Metadata)
            text += key + ": " + value.ToString() + " ;; ";
    return text;
}

} // namespace

MobileBillingService::MobileBillingService(Services services) : _s(std::move(services)) {}

MobileBillingService::~MobileBillingService()
{
    Dispose();
}

void MobileBillingService::Dispose()
{
    // A waiting purchase's callbacks hold its flow, which holds this service.
    _callbacks.clear();
    // There is no library before the first Initialize. The pointer is not reset, so the destructor
    // calls the library's Dispose again after a host has already done so.
    if (_iap)
        _iap->Dispose();
}

std::shared_ptr<InAppPurchaser> MobileBillingService::Purchaser() const
{
    return _iap;
}

InAppPurchaseSettings MobileBillingService::CreateIAPSettings(const Services& services, Core::Environment environment)
{
    InAppPurchaseSettings::Builder builder(services.Platform, services.PersistentDataPath);
    // Any environment other than Production takes the test app id and the library's Local
    // environment, so a newly added environment lands on the test side until it is handled here.
    const bool production = environment == Core::Environment::Production;
    // The app ids are configuration of the build; the packaged settings hold them, these are their values.
    const auto settings = Platform::Find<Platform::Settings>();
    const std::string appId(production ? ProductionAppId : TestAppId);
    // A packaged setting wins over the constant: a production build looks up "ProdCorvaneAppId"
    // and passes ProductionAppId as the default, which is also used when no settings object is
    // found.
    builder.CorvaneAppId =
        settings ? settings->GetString(production ? ProductionAppIdSetting : TestAppIdSetting, appId) : appId;
    builder.GameVersion = std::to_string(BuildInfo::BuildNumber());
    builder.ThreadDispatcher = services.ThreadDispatcher;
    builder.GooglePublicKey = services.GooglePublicKey;
    // The full qualification matters: inside this namespace a bare Environment means the game's
    // own type, not the library's.
    builder.Environment =
        production ? Corvane::Payments::IAP::Environment::Production : Corvane::Payments::IAP::Environment::Local;
    // As a geometric backoff these values give 2 s, 2.4 s, 2.88 s and so on; the twelfth delay is
    // about 14.9 s, and the next would be 17.8 s, so the 15 s cap holds from there.
    builder.Transaction.InitialDelay = Runtime::TimeSpan::FromSeconds(2);
    builder.Transaction.MaxDelay = Runtime::TimeSpan::FromSeconds(15);
    builder.Transaction.Multiplier = 1.2;
    builder.AndroidStoreOverride = BuildInfo::GetAndroidStore();
    return builder.Build();
}

void MobileBillingService::Initialize()
{
    Logger::Info("MobileBillingService.Initialize");
    // A repeated Initialize only asks for the products again. Building everything twice would
    // replace the library under purchases in progress and leave their events on the old one.
    if (_iapPackage) {
        _iap->FetchProducts();
        return;
    }
    const auto settings = std::make_shared<const InAppPurchaseSettings>(CreateIAPSettings(_s, BuildInfo::Environment));
    Logger::Info("MobileBillingService.CreateIAPSettings: InAppPurchaseSettings has been created");
    const auto catalog = New<TarvoIAPCatalogService>(_s.Products);
    _purchaseService = New<TarvoIAPService>(_s.User, _s.Web);
    // Both handlers are attached before the package receives the verifier, so a verification that
    // begins while the library is being built is already heard.
    _purchaseService->OnVerificationStarted.AddForEventLifetime(
        this, [this](const std::string& product) { OnVerificationStarted(product); });
    _purchaseService->OnVerificationFailed.AddForEventLifetime(
        this, [this](const std::string& product, BillingStatus status) { OnVerificationFailed(product, status); });
    _iapPackage = New<TarvoIAPPackage>(TarvoIAPPackage::Collaborators{catalog, _purchaseService, _s.Tracker, settings,
                                                                      nullptr, _s.Preferences, _s.ThreadDispatcher,
                                                                      _s.ServiceClient, _s.PersistentDataPath},
                                       _s.FindResource);
    // Subscribe dereferences this pointer, so it has to be set first.
    _iap = _iapPackage->InAppPurchaser();
    Subscribe();
}

// Runs once, from the first Initialize; a second run would handle each event twice. Warnings and
// restores are only logged and leave the waiting callbacks alone.
void MobileBillingService::Subscribe()
{
    _iap->PurchaseCompleted.AddForEventLifetime(
        this, [this](const PurchaseCompleteEventArgs& args) { OnPurchaseCompleted(args); });
    _iap->PurchaseWarningOccurred.AddForEventLifetime(this, [](const PurchaseWarningEventArgs& args) {
        Logger::Info("MobileBillingService.OnPurchaseWarningOccurred: {0}", args.ToString());
    });
    _iap->PurchaseFailed.AddForEventLifetime(this,
                                             [this](const PurchaseFailedEventArgs& args) { OnPurchaseFailed(args); });
    _iap->PurchaseCancelled.AddForEventLifetime(
        this, [this](const PurchaseCanceledEventArgs& args) { OnPurchaseCancelled(args); });
    _iap->PurchasePending.AddForEventLifetime(
        this, [this](const PurchasePendingEventArgs& args) { OnPurchasePending(args); });
    _iap->PurchasePendingApprovalOccurred.AddForEventLifetime(
        this, [this](const PurchasePendingApprovalEventArgs& args) { OnPurchasePendingApproval(args); });
    _iap->PurchaseRestored.AddForEventLifetime(this, [](const PurchaseRestoredEventArgs& args) {
        Logger::Info("MobileBillingService.OnPurchaseRestored: HasRestored: {0}", args.Restored);
    });
    _iap->CatalogUpdated.AddForEventLifetime(this, [this](const CatalogEventArgs& args) { OnCatalogUpdated(args); });
}

void MobileBillingService::PurchaseItem(const ProductItem& product, std::function<void(BillingResult)> onSuccess,
                                        std::function<void(BillingStatus)> onFailure)
{
    Logger::Info("MobileBillingService.PurchaseItem: item: " + product.Id);
    if (_s.RemoteLogger)
        _s.RemoteLogger->Info("Purchase Started", std::string(RemoteLogContext), VariantMap{{"productId", product.Id}},
                              nullptr, true);
    // Stored before anything can fail, because Fail and the event handlers find the caller only
    // through this map. An earlier pair for the same product is overwritten without being called.
    _callbacks[product.Id] = Callbacks{std::move(onSuccess), std::move(onFailure)};
    if (!_iap) {
        // The products fetch builds the library before any product can be chosen; a caller that comes earlier
        // still hears an end.
        Fail(product.Id, BillingStatus::NotInitialized);
        return;
    }
    // Nothing is returned here: the outcome comes back through the handlers attached in Subscribe,
    // matched by product id.
    _iap->Purchase(std::make_shared<PurchaseRequest>(product.Id));
}

// A completion may come without request info or without an item; the item part is then empty and
// the transaction id still identifies the purchase.
std::string MobileBillingService::ToStringInternal(const PurchaseCompleteEventArgs& args)
{
    // The signature stays out: the log only says whether the store signed the purchase.
    return Runtime::Format("PurchasableItem:{0}, TransactionId: {1}, Date: {2}, GooglePlay: {3}",
                           args.RequestInfo && args.RequestInfo->Item ? args.RequestInfo->Item->ToString()
                                                                      : std::string(),
                           args.TransactionId, args.Date, std::string(args.GooglePlay ? "signed" : ""));
}

void MobileBillingService::OnPurchaseCompleted(const PurchaseCompleteEventArgs& args)
{
    Logger::Info("MobileBillingService.OnPurchaseCompleted: product {0}, transaction {1}", args.ProductId,
                 args.TransactionId);
    if (_s.RemoteLogger)
        _s.RemoteLogger->Info("Purchase Completed", std::string(RemoteLogContext),
                              VariantMap{{"productId", args.ProductId}, {"args", ToStringInternal(args)}}, nullptr,
                              true);
    // The pair is dropped before the call, so that a caller that buys again at once keeps its new pair. A caller that
    // heard a failure has ended its purchase: its success callback is still told, but nobody shows this completion.
    const auto waiting = _callbacks.find(args.ProductId);
    // Must be read before the pair is erased. A normal purchase still has its failure callback and
    // counts as awaited. After a NetworkFailed from verification the entry exists but its failure
    // half is empty, so a later completion is unawaited; after a restart there is no entry at all,
    // with the same result. A caller that passed no failure callback also counts as unawaited.
    const bool awaited = waiting != _callbacks.end() && waiting->second.OnFailure;
    if (const auto found = _callbacks.find(args.ProductId); found != _callbacks.end()) {
        const auto onSuccess = std::move(found->second.OnSuccess);
        _callbacks.erase(found);
        if (onSuccess) {
            BillingResult result;
            result.Status = BillingStatus::Ok;
            result.PaymentId = args.TransactionId;
            onSuccess(std::move(result));
        }
    }
    // Comes after the success callback and does not depend on anyone waiting: a purchase left
    // unfinished would be handed back by the store at a later start.
    if (_iap)
        _iap->FinishTransaction(args.TransactionId);
    // Raised last, so listeners that ask for the balance do so after the finish has been
    // requested.
    if (!awaited)
        OnUnawaitedPurchaseCompleted.Raise(args.ProductId);
}

void MobileBillingService::OnPurchaseFailed(const PurchaseFailedEventArgs& args)
{
    Logger::Info("MobileBillingService.OnPurchaseFailed: Metadata: {0}, e: {1}", MetadataText(args.RequestInfo),
                 args.ToString());
    const std::string errorType = Runtime::EnumName(args.Error);
    if (_s.RemoteLogger)
        _s.RemoteLogger->Error(
            "Purchase Failed", std::string(RemoteLogContext),
            VariantMap{{"errorType", errorType}, {"errorMessage", args.ErrorMessage}, {"args", args.ToString()}},
            nullptr, true);
    // The exception is wrapped without being thrown, so the handler carries on to the caller's
    // callback.
    if (_s.CrashReports)
        _s.CrashReports->LogException(std::make_exception_ptr(PurchaseFailedException(errorType)));
    // Only NotInitialized keeps its own status; other library errors become TransactionError. If a
    // failed verification has already told the caller, for example with NetworkFailed, this call
    // finds no failure callback and the first status stands.
    Fail(args.ProductId, args.Error == PurchaseErrorType::NotInitialized ? BillingStatus::NotInitialized
                                                                         : BillingStatus::TransactionError);
    _callbacks.erase(args.ProductId);
}

// Cancelling is the player's choice, so it is logged as a warning and sends no crash report.
void MobileBillingService::OnPurchaseCancelled(const PurchaseCanceledEventArgs& args)
{
    Logger::Info("MobileBillingService.OnPurchaseCancelled: Metadata: {0}, e: {1}", MetadataText(args.RequestInfo),
                 args.ToString());
    if (_s.RemoteLogger)
        _s.RemoteLogger->Warn("Purchase Cancelled", std::string(RemoteLogContext),
                              VariantMap{{"args", args.ToString()}}, nullptr, true);
    Fail(args.ProductId, BillingStatus::Cancel);
    _callbacks.erase(args.ProductId);
}

// Leaves the pair untouched: the purchase is still open, and its completion or failure will be the
// caller's answer.
void MobileBillingService::OnPurchasePending(const PurchasePendingEventArgs& args)
{
    Logger::Info("MobileBillingService.OnPurchasePending: WillComplete: {0}, product {1}, transaction {2}",
                 args.WillComplete, args.ProductId, args.TransactionId);
}

// Because the failure half is used up here, the later completion calls the success callback and
// also raises OnUnawaitedPurchaseCompleted.
void MobileBillingService::OnPurchasePendingApproval(const PurchasePendingApprovalEventArgs& args)
{
    Logger::Info("MobileBillingService.OnPurchasePendingApprovalOccurred: product {0}, transaction {1}", args.ProductId,
                 args.TransactionId);
    // The payment waits for someone's approval: the flow ends now without a popup, and the success callback stays
    // for the completion that the approval brings.
    Fail(args.ProductId, BillingStatus::NetworkFailed);
}

void MobileBillingService::OnCatalogUpdated(const CatalogEventArgs&)
{
    std::vector<StoreCatalogItem> prices;
    // The library pointer needs no check, since this handler is attached only after it is set.
    // Missing optional fields become empty texts, so an item without a product id is still passed
    // on, under an empty id.
    for (const PurchasableItem& item : _iap->PurchasableItems())
        prices.push_back(StoreCatalogItem{item.ProductId.value_or(""), item.PriceAmount.ToDouble(),
                                          item.DisplayPrice.value_or(""), item.Currency.value_or("")});
    _s.Products->UpdateProductsPrices(prices);
}

// Runs inside the verifier's call, before the receipt is sent. A selection that already exists is
// kept, even if it is another product.
void MobileBillingService::OnVerificationStarted(const std::string& productId)
{
    // A purchase that completes after a restart has no product selected; the store's screens need one.
    if (!_s.Products->SelectedProductItem())
        _s.Products->SetSelectedProduct(productId);
    if (_s.RemoteLogger)
        _s.RemoteLogger->Info("Purchase Verification Started", std::string(RemoteLogContext),
                              VariantMap{{"productId", productId}}, nullptr, true);
}

void MobileBillingService::OnVerificationFailed(const std::string& productId, BillingStatus status)
{
    Logger::Info("MobileBillingService.OnVerificationFailed: BillingStatus: {0}", Runtime::EnumName(status));
    if (_s.RemoteLogger)
        _s.RemoteLogger->Error("Purchase Verification Failed", std::string(RemoteLogContext),
                               VariantMap{{"status", Runtime::EnumName(status)}}, nullptr, true);
    // The pair is not erased, unlike after a failed or cancelled purchase: the same receipt may
    // pass a later check, and the success callback must still be there for it.
    Fail(productId, status);
}

void MobileBillingService::Fail(const std::string& productId, BillingStatus status)
{
    const auto found = _callbacks.find(productId);
    if (found == _callbacks.end() || !found->second.OnFailure)
        return;
    // Taken out of the map before the call, because the callback may buy the same product again
    // and so replace this very entry; the entry is not touched afterwards.
    const auto onFailure = std::move(found->second.OnFailure);
    // A moved-from std::function is not guaranteed to be empty, and both the check above and the
    // awaited test in OnPurchaseCompleted rely on it being so.
    found->second.OnFailure = nullptr;
    onFailure(status);
}

} // namespace Quadrel::Core

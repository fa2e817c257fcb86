/*
 * Carries a purchase request from its first checks to the store's own purchase call, as a chain of
 * coroutines that can stop at several gates. The answer of the pre-purchase call feeds each later
 * step: the risk screen, the authorisation check, the product link and the parameters given to the
 * store. Failed argument or state checks come back as an error, while later refusals raise a
 * failed-purchase event and the task yields null. Screen results are kept per player in a JSON
 * file, which decides the screen when the pre-purchase call gave no usable answer.
 */
#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Records/FileIOService.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/StoreBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <filesystem>

// The purchase chain: intake, pre-purchase call, risk screen with its per-player cache, authorisation check, store
// initialisation wait, in-flight guard, the stored record and the store's purchase.

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Result;
using Core::Variant;
using Core::VariantMap;
using Runtime::Task;

namespace {

constexpr std::string_view ScreenCacheFile = "screen";
constexpr std::string_view ScreenCacheExtension = "json";

Core::ErrorInfoPtr Error(std::string message)
{
    return std::make_shared<const Core::ErrorInfo<>>(Core::ErrorCode(), std::move(message));
}

// A missing map and a missing flag both count as failure, so a caller gets true just for an
// explicit success.
bool SuccessOf(const VariantMap* object)
{
    return object && CollectionsUtil::GetNullableBool(*object, "success").value_or(false);
}

} // namespace

// A non-null error means that the request was turned down before anything was tracked. Null does
// not mean that the buyer paid, since refusals further down the chain and the store's own outcome
// yield null as well.
Task<Core::ErrorInfoPtr> InAppPurchaser::Purchase(std::shared_ptr<PurchaseRequest> request)
{
    if (!_storeInitTask)
        return Task<Core::ErrorInfoPtr>::FromResult(Error("InAppPurchaser was not initialized"));
    Core::MultiPreconditions checks;
    checks.NotNull(request, "purchaseRequest");
    // The checks are collected and do not stop at the first failure, so this line still runs for a
    // null request and has to test the pointer before reading it.
    checks.True(request && !request->ProductId.empty(), "productId");
    checks.True(request && !request->RequestId.empty(), "requestId");
    checks.NotNull(_collaborators.Service, "inAppPurchaseService");
    checks.False(_isDisposed, "isDisposed");
    if (!checks.IsSuccessful())
        return Task<Core::ErrorInfoPtr>::FromResult(Error(checks.ErrorMessage()));
    return RunPurchase(std::move(request));
}

Task<Core::ErrorInfoPtr> InAppPurchaser::RunPurchase(std::shared_ptr<PurchaseRequest> request)
{
    // An item set by the caller is kept. An id that is not in the map leaves the item empty and
    // the purchase goes on.
    if (!request->Item)
        if (const auto found = _itemsById.find(request->ProductId); found != _itemsById.end())
            request->Item = found->second;
    const std::string product = GetSanitizedProductId(request->ProductId);
    TrackPurchase("initiated", product, _collaborators.Settings->Values().GameVersion, std::nullopt,
                  request->RequestId);
    TrackPurchase("initiated_detail", product, request->RequestId, std::nullopt, _sessionId);

    // A throw while the call is being started is turned into a faulted task, so it meets the same
    // handling below as a call that fails later.
    Task<InAppPurchaseServiceResult> call;
    try {
        call = Store()->InitializePurchase(request);
    } catch (...) {
        call = Task<InAppPurchaseServiceResult>::FromException(std::current_exception());
    }
    co_await call.Callback([] {});
    // A faulted or cancelled call does not end the purchase. It becomes an error result, with
    // which the risk screen falls back to its cache and the authorisation check passes, so a
    // player with a recent cached pass still reaches the store.
    const InAppPurchaseServiceResult prePurchase =
        call.IsSucceeded() ? call.Result()
                           : InAppPurchaseServiceResult::Error({}, std::string("Task faulted or was cancelled"));

    // A screen that faults is treated like one that said no.
    const Task<bool> screen = RunRiskScreen(prePurchase);
    co_await screen.Callback([] {});
    if (!screen.IsSucceeded() || !screen.Result()) {
        RefusePurchase(request, TransactionErrorType::RiskScreenFailed, "Risk rejected transactions", "risk_rejected");
        co_return nullptr;
    }
    if (!PassesPrePurchaseAuthorization(prePurchase)) {
        RefusePurchase(request, TransactionErrorType::PrePurchaseAuthFailed, "Pre-Purchase Unauthorized",
                       "pre_purchase_unauthorized");
        co_return nullptr;
    }
    if (const auto url = GetProductUrl(prePurchase); url && !url->empty())
        request->ProductUrl = url;
    // The success test has to come before SuccessValue is read. An absent or empty token leaves
    // the request's field as it was.
    if (prePurchase.PeekSuccessful())
        if (const VariantMap* microsoft =
                CollectionsUtil::GetDictionary(prePurchase.SuccessValue().Response, "microsoft"))
            if (auto token = CollectionsUtil::FindString(*microsoft, "collection_access_token");
                token && !token->empty())
                request->MicrosoftCollectionsToken = std::move(token);
    co_return co_await RunStoreStep(request, prePurchase);
}

// Refusals in this chain happen before RunStoreStep adds its record, so the passthrough data is
// built from the request and there is no stored record to remove. With a rejection given, a
// tracking event precedes the failure event; store initialisation and in-flight refusals pass
// none.
void InAppPurchaser::RefusePurchase(const std::shared_ptr<PurchaseRequest>& request, TransactionErrorType error,
                                    const std::string& message, std::optional<std::string> rejection)
{
    if (rejection)
        TrackPurchase("risk_rejected", GetSanitizedProductId(request->ProductId), rejection, std::nullopt,
                      request->RequestId);
    const auto factory = Store()->TransactionFactory();
    OnPurchaseFailedEvent(factory->CreateFailed(request->ProductId, error, message),
                          TransactionFactoryBase::CreatePassthroughData(request));
}

// True lets the purchase go on. A result is cached just when a screen was really answered, so a
// failed ScreenUser call cannot overwrite an earlier pass.
Task<bool> InAppPurchaser::RunRiskScreen(InAppPurchaseServiceResult prePurchase)
{
    if (!prePurchase.IsSuccessful()) {
        TrackPurchase("initialize_purchase", "cached result used", std::nullopt, std::nullopt, std::nullopt);
        co_return !ShouldBlockBasedOnScreenCache();
    }
    // A successful answer without a screen result refuses the purchase and does not consult the
    // cache.
    const VariantMap* screen = CollectionsUtil::GetDictionary(prePurchase.SuccessValue().Response, "screen_result");
    if (!screen)
        co_return false;
    if (SuccessOf(screen)) {
        CacheScreenResult(*screen);
        co_return true;
    }
    // A negative screen result is not final: the service is asked once more, and its answer
    // decides and is cached.
    Task<InAppPurchaseServiceResult> answer;
    try {
        answer = _collaborators.Service->ScreenUser(_collaborators.Settings->ActiveStoreName(), std::nullopt);
    } catch (...) {
        co_return false;
    }
    co_await answer.Callback([] {});
    if (!answer.IsSucceeded() || !answer.Result().IsSuccessful())
        co_return false;
    const VariantMap& response = answer.Result().SuccessValue().Response;
    // An empty response is the pass here. A response with any key in it is a rejection, stored
    // with its error message.
    const bool passed = response.empty();
    CacheScreenResult(VariantMap{{"success", passed}, {"error", CollectionsUtil::GetString(response, "errorMessage")}});
    co_return passed;
}

// A part refuses only when it is present and not a success. With auth_result successful and
// availability_result absent the purchase passes, and so it does when the pre-purchase call
// failed, as there is nothing to judge.
bool InAppPurchaser::PassesPrePurchaseAuthorization(const InAppPurchaseServiceResult& prePurchase)
{
    if (!prePurchase.PeekSuccessful())
        return true;
    const VariantMap& response = prePurchase.SuccessValue().Response;
    for (const char* key : {"auth_result", "availability_result"})
        if (const VariantMap* part = CollectionsUtil::GetDictionary(response, key); part && !SuccessOf(part))
            return false;
    return true;
}

std::optional<std::string> InAppPurchaser::GetProductUrl(const InAppPurchaseServiceResult& prePurchase)
{
    if (!prePurchase.PeekSuccessful())
        return std::nullopt;
    return CollectionsUtil::FindString(prePurchase.SuccessValue().Response, "product_url");
}

// Callers must test for an empty result before they build a FileIOService on it.
std::string InAppPurchaser::ScreenCacheFolder() const
{
    // Without a data folder there is no cache: the folder would be the working one.
    if (_collaborators.PersistentDataPath.empty())
        return {};
    return (std::filesystem::path(_collaborators.PersistentDataPath) /
            _collaborators.Settings->Values().ScreenResultCacheFilePath)
        .string();
}

// Blocks unless everything needed for a pass is found: a player id, a readable file, an entry for
// that player, a valid timestamp, an age below the limit and a stored success. With a limit of 60
// minutes, a pass stored 40 minutes ago lets the purchase through and one stored 60 minutes ago
// does not.
bool InAppPurchaser::ShouldBlockBasedOnScreenCache()
{
    try {
        const auto player = _collaborators.Tracker ? _collaborators.Tracker->CurrentPlayerId() : std::nullopt;
        const std::string folder = ScreenCacheFolder();
        if (folder.empty())
            return true;
        FileIOService files(folder);
        if (!player || !files.Exists(std::string(ScreenCacheFile), std::string(ScreenCacheExtension)))
            return true;
        const auto text = files.LoadString(std::string(ScreenCacheFile), std::string(ScreenCacheExtension));
        if (!text.IsSuccessful())
            return true;
        const Variant document = Core::Json::Deserialize(text.SuccessValue().Text);
        const VariantMap* entries = document.AsDictionary();
        const VariantMap* entry = entries ? CollectionsUtil::GetDictionary(*entries, *player) : nullptr;
        const auto stamp = entry ? CollectionsUtil::FindString(*entry, "timestamp") : std::nullopt;
        const auto cachedAt = stamp ? Runtime::DateTime::TryParse(*stamp) : std::nullopt;
        if (!cachedAt)
            return true;
        // The comparison is strict, matching the pruning in CacheScreenResult, which drops entries
        // whose age has reached the same limit.
        const bool recent =
            Runtime::DateTime::UtcNow() - *cachedAt < _collaborators.Settings->Values().ScreenResultCacheTime;
        // A recent rejection is still a rejection.
        return !(recent && SuccessOf(CollectionsUtil::GetDictionary(*entry, "result")));
    } catch (const std::exception&) {
        // An exception blocks too, so a cache that cannot be read never lets a purchase through.
        return true;
    }
}

// Loads the whole file, replaces one player's result and writes everything back. Failures are not
// reported, since the screen's verdict does not depend on the save.
void InAppPurchaser::CacheScreenResult(const VariantMap& screenResult)
{
    try {
        const auto player = _collaborators.Tracker ? _collaborators.Tracker->CurrentPlayerId() : std::nullopt;
        const std::string folder = ScreenCacheFolder();
        if (!player || folder.empty())
            return;
        FileIOService files(folder);
        const std::string id(ScreenCacheFile);
        const std::string extension(ScreenCacheExtension);
        Variant document;
        if (files.Exists(id, extension))
            if (const auto text = files.LoadString(id, extension); text.IsSuccessful())
                document = Core::Json::Deserialize(text.SuccessValue().Text);
        // A missing file, a failed load or a document that is not a dictionary starts an empty
        // map, and the save then leaves just this player's entry.
        VariantMap entries = document.AsDictionary() ? *document.AsDictionary() : VariantMap();
        // Starting from the existing entry keeps its other fields; only the result and the
        // timestamp are replaced.
        VariantMap entry = CollectionsUtil::GetDictionaryOrDefault(entries, *player);
        entry.Set("result", screenResult);
        entry.Set("timestamp", Runtime::DateTime::UtcNow().ToString("o"));
        entries.Set(*player, std::move(entry));
        // This is a trigger for pruning and not a cap: if no entry has expired, the map stays
        // above the threshold. Entries without a timestamp are kept.
        if (entries.size() > ScreenCacheEntriesBeforePruning) {
            VariantMap kept;
            for (const auto& [key, value] : entries) {
                const VariantMap* fields = value.AsDictionary();
                const auto stamp = fields ? CollectionsUtil::FindString(*fields, "timestamp") : std::nullopt;
                if (stamp) {
                    const auto cachedAt = Runtime::DateTime::TryParse(*stamp);
                    if (!cachedAt)
                        return;
                    if (Runtime::DateTime::UtcNow() - *cachedAt >=
                        _collaborators.Settings->Values().ScreenResultCacheTime)
                        continue;
                }
                kept.Set(key, value);
            }
            entries = std::move(kept);
        }
        if (!files.SaveString(id, Core::Json::Serialize(entries), extension))
            return;
        TrackPurchase("initialize_purchase", "screen result cached", std::nullopt, std::nullopt, std::nullopt);
    } catch (const std::exception&) {
        // The cache is left as it was.
    }
}

Task<Core::ErrorInfoPtr> InAppPurchaser::RunStoreStep(std::shared_ptr<PurchaseRequest> request,
                                                      InAppPurchaseServiceResult prePurchase)
{
    // The retry is forced before the wait begins. It is skipped when there is a service client
    // without user authorisation.
    if (!_collaborators.ServiceClient || _collaborators.ServiceClient->HasUserAuth())
        _storeInitRetryer->ForceRetryNow();
    const Task<std::optional<Result<>>> waited = WaitForStoreInit();
    co_await waited.Callback([] {});
    // There are two levels of failure: an empty optional means that the wait timed out, and a
    // present result can still report a failed initialisation.
    const std::optional<Result<>> init = waited.Result();
    if (!init) {
        RefusePurchase(request, TransactionErrorType::NotInitialized, "Store init timed out.", std::nullopt);
        co_return nullptr;
    }
    if (!init->IsSuccessful()) {
        RefusePurchase(request, TransactionErrorType::NotInitialized, "Store failed to initialize.", std::nullopt);
        co_return nullptr;
    }
    const auto store = Store();
    const std::string product = GetSanitizedProductId(request->ProductId);
    if (store->CanAccessInflightPurchases() && store->IsPurchaseInflight(request->ProductId)) {
        // The record found here only supplies the other request's id for tracking. The purchase is
        // refused even if none matches.
        const auto existing = _repository->Select([&](const PassthroughData& record, const auto& bound) {
            return record.ProductId == request->ProductId && bound.has_value();
        });
        TrackPurchase("synchronized", product,
                      existing ? existing->PurchaseRequestId : std::string("unknown_purchase_request"), std::nullopt,
                      request->RequestId);
        RefusePurchase(request, TransactionErrorType::PurchaseAlreadyInProgress,
                       "Found an existing purchase request in progress.", std::nullopt);
        co_return nullptr;
    }
    // Pruning has to come before the new record is added, because its purchase is not in flight
    // yet and the record could be pruned with the stale ones.
    if (store->CanAccessInflightPurchases())
        store->PruneNonInflightPassthroughData();
    // Added before the store is called, so the record is already in place when the outcome
    // arrives.
    if (const auto record = TransactionFactoryBase::CreatePassthroughData(request))
        _repository->Add(*record);
    const bool hashing = _collaborators.Settings->Values().DetectIrregularActivity;
    const std::optional<std::string> userHash = hashing ? ComputeUserHash(_collaborators.ServiceClient) : std::nullopt;
    // A buyer who could not be hashed (no session) is not reported as one whose hashing is switched off.
    TrackPurchase("store_purchase_started", product, "", hashing ? userHash : std::string(UserHashingDisabled),
                  request->RequestId);
    // The store gets no hash both when hashing is off and when it failed; only the tracking event
    // tells the two apart. Without a pre-purchase success the response is an empty map.
    const auto parameters = std::make_shared<AdditionalPurchaseParams>(
        userHash, prePurchase.PeekSuccessful() ? prePurchase.SuccessValue().Response : VariantMap());
    // The result is not read here. The wait only holds this task open until the store's task has
    // ended.
    const Task<Result<>> purchase = store->Purchase(request, parameters);
    co_await purchase.Callback([] {});
    co_return nullptr;
}

std::optional<std::string>
InAppPurchaser::ComputeUserHash(const std::shared_ptr<Services::ServiceClientBase>& serviceClient)
{
    if (!Core::Preconditions::NotNull(serviceClient, "Invalid service client input - service client cannot be null"))
        return std::nullopt;
    const auto session = serviceClient->Session();
    if (!Core::Preconditions::NotNull(session, "Invalid service client input - session cannot be null"))
        return std::nullopt;
    // SHA-1 yields 20 bytes, so the prefix is followed by 40 hexadecimal digits.
    return std::string(UserHashPrefix) + Platform::ToHex(Platform::Sha1(session->Vyid().ToString()));
}

} // namespace Corvane::Payments::IAP

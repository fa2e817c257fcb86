/*
 * Runs the Apple store through an adapter object and turns its replies into results and
 * transactions. Product queries and purchases wait for a callback: a query through one task
 * source, a purchase through a task found by product id. Initialization and finishing answer
 * success as soon as the adapter has been called, and the in-flight list is read directly, without
 * a callback. Purchase replies are saved by the transaction factory before the waiting task
 * completes, and restore replies lead to a reclaim of the receipt.
 */
#include "Packages/CorvanePayments/Stores/AppleStore.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/IAppleStoreAdapter.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Runtime/Console.h"
#include "Runtime/Exception.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Result;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
using Runtime::Task;
using Runtime::TaskCompletionSource;

AppleStore::AppleStore(StoreContext context, std::shared_ptr<IAppleStoreAdapter> adapter, bool isMac,
                       std::shared_ptr<TransactionFactoryBase> factory) :
    StoreCommon(std::move(context)), _transactionFactory(std::move(factory)), _adapter(std::move(adapter)),
    _storeType(isMac ? AppleStoreType::MAC : AppleStoreType::IOS)
{
    // Read through Context(), since the context parameter has already been moved into the base
    // class.
    if (!_transactionFactory)
        _transactionFactory =
            New<AppleTransactionFactory>(Context().Purchaser, Context().Service, Context().Tracker, Context().Settings);
}

std::string AppleStore::StorePrefix() const
{
    switch (_storeType) {
    case AppleStoreType::IOS: return "ios_";
    case AppleStoreType::MAC: return "mac_";
    }
    // Reached only with a value outside the two enumerators.
    return "unknown_apple_";
}

// Looks at the number alone. A cancelled payment has no entry and would come out as PurchaseError,
// so OnPurchaseCallback tests for it before calling this.
TransactionErrorType AppleStore::GetErrorType(int errorCode)
{
    switch (static_cast<SKError>(errorCode)) {
    case SKError::Unknown: return TransactionErrorType::AppleUnknownError;
    case SKError::ClientInvalid: return TransactionErrorType::AppleClientInvalid;
    case SKError::PaymentNotAllowed: return TransactionErrorType::ApplePaymentNotAllowed;
    case SKError::StoreProductNotAvailable: return TransactionErrorType::AppleProductNotAvailable;
    case SKError::XpcConnectionInterrupted: return TransactionErrorType::AppleConnectionInterrupted;
    default: return TransactionErrorType::PurchaseError;
    }
}

bool AppleStore::IsCancelledTransaction(int errorCode, const std::string& errorDomain)
{
    // Both parts have to match, because error numbers are unique only within their domain.
    return errorDomain == SKErrorDomain && errorCode == Runtime::ToUnderlying(SKError::PaymentCancelled);
}

Task<Result<>> AppleStore::Initialize()
{
    _adapter->Initialize(std::string(Core::PluginCallbackBridge::BridgeObjectName), GetCallbacksInString());
    // The task is complete on return; no reply from the store is waited for.
    return Task<Result<>>::FromResult(Result<>::Success());
}

bool AppleStore::PostInitialize()
{
    _adapter->PostInitialize();
    // The purchaser may be gone, so it is tested first. The eligibility answer is not waited for,
    // and the method returns true without it.
    if (const auto purchaser = Purchaser())
        purchaser->GetSubscriptionIntroductoryPricingEligibility();
    return true;
}

void AppleStore::Dispose()
{
    // The adapter lets go of its callbacks before the store drops its own registration.
    _adapter->UnregisterCallbacks();
    UnregisterCallbacks();
}

// Asks the adapter directly and parses its JSON text, so the result is there on return.
// IsPurchaseInflight, PruneNonInflightPassthroughData and GetUnconsumedProducts all build on it.
Result<std::vector<std::string>, Core::ErrorCode> AppleStore::GetInflightPurchases()
{
    using Listing = Result<std::vector<std::string>, Core::ErrorCode>;
    const std::optional<std::string> text = _adapter->GetInflightPurchases();
    // No text is treated as an empty string, so the check below handles an absent reply and one
    // that is not an object together.
    const Variant parsed = Core::Json::Deserialize(text.value_or(""));
    const VariantMap* listing = parsed.AsDictionary();
    const std::string code = FailureCode(GetInflightPurchasesFailureString);
    if (!listing)
        return Listing::Error({}, "GetInflightPurchases response is null. response_string=" + text.value_or("") +
                                      ", code=" + code);
    if (!CollectionsUtil::GetBool(*listing, "status", false))
        return Listing::Error({},
                              "GetInflightPurchases has a failure status. response_string=" + *text + ", code=" + code);
    return Listing::Success(CollectionsUtil::GetListOrDefault<std::string>(*listing, "product_identifiers"));
}

bool AppleStore::IsPurchaseInflight(const std::string& productId)
{
    // A list that could not be read also gives false, so false does not prove that the purchase is
    // not in flight.
    const auto listing = GetInflightPurchases();
    return listing.IsSuccessful() &&
           std::ranges::find(listing.SuccessValue(), productId) != listing.SuccessValue().end();
}

void AppleStore::PruneNonInflightPassthroughData()
{
    const auto listing = GetInflightPurchases();
    // Nothing is removed when the list is unreadable or empty; otherwise every unbound record
    // would count as stale.
    if (!listing.IsSuccessful() || listing.SuccessValue().empty() || !Context().Repository)
        return;
    const std::vector<std::string>& inflight = listing.SuccessValue();
    // Stale means unbound and for a product that is not in flight. With A in flight, an unbound
    // record for A stays, an unbound one for B goes, and a bound one for C stays.
    const auto stale = Context().Repository->SelectMany([&](const PassthroughData& record, const auto& bound) {
        return !bound && std::ranges::find(inflight, record.ProductId) == inflight.end();
    });
    Context().Repository->Remove(stale, [this](const PassthroughData& record) {
        Track(CountEvent("count.iap_synchronize_purchase_requests", {.Kingdom = "synchronize_purchase_requests",
                                                                     .Phylum = "delete",
                                                                     .Class = GetSanitizedProductId(record.ProductId),
                                                                     .Milestone = record.PurchaseRequestId}));
    });
}

// The in-flight product ids are the answer, so the task is already complete and an error of the
// listing is passed on as it is.
Task<GetUnconsumedProductsResult> AppleStore::GetUnconsumedProducts()
{
    const auto listing = GetInflightPurchases();
    if (!listing.IsSuccessful())
        return Task<GetUnconsumedProductsResult>::FromResult(GetUnconsumedProductsResult::Error(listing.ErrorInfo()));
    return Task<GetUnconsumedProductsResult>::FromResult(
        GetUnconsumedProductsResult::Success({listing.SuccessValue()}));
}

Task<FetchStoreProductsResult> AppleStore::FetchStoreProducts(std::vector<std::optional<std::string>> productIds)
{
    const TaskCompletionSource<std::optional<std::string>> source;
    // Set before the adapter is called, because OnGetProductsCallback ignores a reply when there
    // is no open source.
    _nativeFetchProducts = source;
    std::string ids;
    // Joins the ids with commas into one argument: "coins" and "gems" become "coins,gems". There
    // are no batches as in AmazonStore.
    for (const auto& id : productIds)
        ids += (ids.empty() ? "" : ",") + id.value_or("");
    _adapter->GetProducts(ids);
    // The source yields the raw reply text, and the parsing happens in this continuation. The
    // checks go from no text to no object, bad status and missing list, and each failure carries
    // the text for diagnosis where there is one.
    return Core::Timeout(source.GetTask(), Settings().Values().StoreFetchProductsTimeout,
                         Settings().Values().ThreadDispatcher)
        .Callback([](const Task<Task<std::optional<std::string>>>& done) -> FetchStoreProductsResult {
            // A timeout is thrown on as a cancellation and does not become a
            // FetchStoreProductsError.
            if (done.IsCanceled())
                throw Runtime::CanceledException();
            const std::optional<std::string> text = done.Result().Result();
            if (!text)
                return FetchStoreProductsResult::Error(FetchStoreProductsError::EmptyResponse);
            const Variant parsed = Core::Json::Deserialize(*text);
            const VariantMap* response = parsed.AsDictionary();
            if (!response)
                return FetchStoreProductsResult::Error(FetchStoreProductsError::CouldNotReachStore,
                                                       "error response: " + *text);
            if (!CollectionsUtil::GetBool(*response, "status", false))
                return FetchStoreProductsResult::Error(FetchStoreProductsError::InvalidResponse,
                                                       "invalid response from itune (no response or status = false): " +
                                                           *text);
            const VariantList* products = CollectionsUtil::GetList(*response, "products");
            // Only a missing list is an error; an empty one gives a success without products.
            if (!products)
                return FetchStoreProductsResult::Error(FetchStoreProductsError::InvalidResponse,
                                                       "invalid response from itune (no products): " + *text);
            StoreProducts result;
            for (const Variant& entry : *products)
                if (const VariantMap* fields = entry.AsDictionary()) {
                    // A price amount that is missing or does not parse becomes zero, so the
                    // product is still built and IsValid decides where it goes.
                    StoreProduct product(
                        CollectionsUtil::FindString(*fields, "product_identifier"),
                        CollectionsUtil::FindString(*fields, "localized_name"),
                        CollectionsUtil::FindString(*fields, "localized_desc"),
                        CollectionsUtil::FindString(*fields, "price"), CollectionsUtil::FindString(*fields, "currency"),
                        Decimal::Parse(CollectionsUtil::GetString(*fields, "price_amount", "0")).value_or(Decimal()));
                    (product.IsValid() ? result.Valid : result.Invalid).push_back(std::move(product));
                }
            return FetchStoreProductsResult::Success(std::move(result));
        });
}

void AppleStore::OnGetProductsCallback(const Reply& reply)
{
    // A reply that comes after the query has completed is ignored.
    if (_nativeFetchProducts && !_nativeFetchProducts->GetTask().IsCompleted())
        _nativeFetchProducts->TrySetResult(GetMergedDataErrorDictionaryAsString(&reply));
}

Task<Result<>> AppleStore::Purchase(std::shared_ptr<PurchaseRequest> request, std::shared_ptr<AdditionalPurchaseParams>)
{
    // The adapter is called whether the task is new or already there. OnPurchaseCallback completes
    // it by product id.
    const auto [source, created] = CreateOrGetPurchaseTaskForProductId(request->ProductId);
    static_cast<void>(created);
    _adapter->Purchase(request->ProductId, request->RequestId);
    return source.GetTask();
}

Task<Result<>> AppleStore::FinishPurchase(TransactionPtr transaction)
{
    if (!transaction || !transaction->Purchase)
        return Task<Result<>>::FromResult(
            Result<>::Error({}, std::string("Unable to Finish Transaction. TransactionId was not available.")));
    // Success below means only that the request was handed over. A later failure shows up in
    // OnFinishPurchaseCallback, which counts it but cannot change this result.
    _adapter->FinishPurchase(transaction->Purchase->TransactionId);
    return Task<Result<>>::FromResult(Result<>::Success());
}

// Maps a StoreKit transaction state to a transaction, saves it and completes the purchase task.
// Replies may belong to a purchase from an earlier run, so the saved record helps to find the
// request.
void AppleStore::OnPurchaseCallback(const Reply& reply)
{
    TrackPurchaseCallbackStart();
    std::optional<std::string> productId;
    std::optional<std::string> requestId;
    std::optional<std::string> stateText;
    bool completed = false;
    if (const auto merged = GetMergedDataErrorDictionary(&reply)) {
        try {
            productId = CollectionsUtil::FindString(*merged, "product_identifier");
            const std::string transactionId = CollectionsUtil::GetString(*merged, "transaction_identifier");
            requestId = CollectionsUtil::FindString(*merged, "request_identifier");
            const int state = CollectionsUtil::GetInt(*merged, "transaction_state", 0);
            // Purchasing only reports progress, so no transaction is made and the task stays open
            // for the next reply. A reply without a state reads as 0, which is this state in
            // StoreKit.
            if (state != Runtime::ToUnderlying(SKPaymentTransactionState::Purchasing)) {
                const auto record = FindPassthroughData(transactionId, productId);
                stateText =
                    std::to_string(state) + " - " + Runtime::EnumName(static_cast<SKPaymentTransactionState>(state));
                // The reply's request id comes first; the record fills in when it is missing or
                // empty.
                if ((!requestId || requestId->empty()) && record)
                    requestId = record->PurchaseRequestId;
                const std::string product = productId.value_or("");
                const std::string receipt = CollectionsUtil::GetString(*merged, "transaction_receipt");
                const std::string date = CollectionsUtil::GetString(*merged, "transaction_date");
                TransactionPtr transaction;
                switch (static_cast<SKPaymentTransactionState>(state)) {
                case SKPaymentTransactionState::Purchased:
                // A restored purchase is handled just like a new one.
                case SKPaymentTransactionState::Restored:
                    transaction = _transactionFactory->CreateComplete(product, transactionId, receipt, date);
                    break;
                case SKPaymentTransactionState::Failed: {
                    const int code = CollectionsUtil::GetInt(*merged, "error_code", 0);
                    const std::string domain = CollectionsUtil::GetString(*merged, "error_domain");
                    // The cancel test comes first, so that a user who backs out is not recorded as
                    // a failed purchase.
                    transaction = IsCancelledTransaction(code, domain)
                                      ? _transactionFactory->CreateCancelled(product)
                                      : _transactionFactory->CreateFailed(
                                            product, GetErrorType(code),
                                            "SKError=" + std::to_string(code) + ", Domain=" + domain + ", Message=" +
                                                CollectionsUtil::GetString(*merged, "error_message", "unknown"));
                    break;
                }
                // StoreKit defers a purchase that waits for someone else's approval, so this one
                // is pending, neither complete nor failed.
                case SKPaymentTransactionState::Deferred:
                    transaction = _transactionFactory->CreatePendingApproval(product, transactionId, receipt, date);
                    break;
                // A state outside the list still gives a transaction, which is saved and offered
                // to the waiting task like the others.
                default: transaction = _transactionFactory->CreateUnknown(product); break;
                }
                // The request has to be attached before the save, so that the saved transaction
                // carries its id.
                transaction->SetRequest(RequestData{requestId.value_or(""), {}, std::nullopt});
                _transactionFactory->Save(transaction, record, "");
                // Read after the save, so it reflects the state the transaction has at that point.
                completed = transaction->State == TransactionState::Completed;
                CheckAndCompletePurchaseTask(transaction);
            }
        } catch (const std::exception& failure) {
            Runtime::Console::Warning(std::string("An Apple purchase reply could not be handled: ") + failure.what());
            // Fails the waiting task with the exception being handled; without a product id there
            // is no task to look up.
            if (productId)
                FailPurchaseTask(*productId, std::current_exception());
        }
    }
    // Also runs for unreadable replies and for Purchasing, where the state text stays absent.
    TrackPurchaseCallbackEnd(productId, "ios_store", stateText, requestId, completed);
}

void AppleStore::OnRestorePurchaseCallback(const Reply& reply)
{
    const auto merged = GetMergedDataErrorDictionary(&reply);
    const auto purchaser = Purchaser();
    // Only a refresh that the user asked for goes further; other restore replies end here without
    // an event.
    if (!merged || !purchaser || !CollectionsUtil::GetBool(*merged, "isUserInitiatedRefreshReceipt", false))
        return;
    const std::string receipt = CollectionsUtil::GetString(*merged, "transaction_receipt");
    // A good status with an empty receipt counts as a failed restore, as there is nothing to
    // reclaim.
    if (!CollectionsUtil::GetBool(*merged, "status", false) || receipt.empty()) {
        purchaser->OnPurchaseRestoredEvent(false, std::nullopt);
        return;
    }
    ReclaimAndReport(receipt, std::nullopt, Settings().Values().Transaction.MaxRetries);
}

void AppleStore::OnFinishPurchaseCallback(const Reply& reply)
{
    const auto merged = GetMergedDataErrorDictionary(&reply);
    // Success needs no work, since FinishPurchase has already answered.
    if (!merged || CollectionsUtil::GetBool(*merged, "status", false))
        return;
    std::string code;
    // The first key with a non-empty text wins: with "error_code" 5 and an "error_message", the
    // code is 5 and the message is not looked at.
    for (const char* key : {"errorCode", "error_code", "error_message"})
        if (code = CollectionsUtil::GetString(*merged, key); !code.empty())
            break;
    Track(CountEvent("count.iap_finish_purchase", {.Kingdom = "finishPurchase",
                                                   .Phylum = "failed",
                                                   .Class = CollectionsUtil::GetString(*merged, "error_domain"),
                                                   .Family = code,
                                                   .Genus = CollectionsUtil::GetString(*merged, "errorMessage"),
                                                   .Milestone = ""}));
}

Task<VStoreDataResult> AppleStore::GetVStoreData()
{
    // No region is passed, unlike in AmazonStore; the country comes from the adapter. The lambda
    // captures the adapter pointer and not the store, so it does not depend on the store staying
    // alive.
    return CountryOfPurchaseForFirstItem(std::nullopt,
                                         [adapter = _adapter] { return adapter->GetCountryOfPurchase(); });
}

} // namespace Corvane::Payments::IAP

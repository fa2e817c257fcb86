/*
 * Runs purchases through a Java billing plug-in: requests go out by `CallJava`, and the plug-in's
 * answers come back later through the `On...Callback` methods. Each kind of request leaves a
 * completion source behind that its callback completes, by member for connection, product and
 * unconsumed queries, by product id for purchases and by token for consumption. Purchases also
 * pass through a queue whose head is the one request the plug-in is working on; its answer removes
 * it and starts the next. `_queueLock` guards that queue and is taken again by methods called
 * while it is held, so it has to stay re-entrant.
 */
#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaValue.h"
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
using Response = PurchaseGoogleCallbackResponse;

namespace {

std::string JsonText(const VariantMap& object)
{
    return Core::Json::Serialize(object);
}

/// A reply whose data is no JSON object tells nothing; it is logged without its text, which may hold a token.
void LogDropped(std::string_view kind, const StoreBase::Reply& reply)
{
    Runtime::Console::Warning("A Google Play " + std::string(kind) + " reply without data was dropped (callback " +
                              reply.CallbackId() + ")");
}

/// The object with its purchase data and signature masked.
VariantMap Masked(VariantMap object)
{
    // Just the keys that are present get replaced, so the log shows which fields the reply really
    // had. The map is a copy, and the caller's keeps its values.
    for (const char* key : {"INAPP_PURCHASE_DATA", "INAPP_DATA_SIGNATURE"})
        if (object.Contains(key))
            object.Set(key, std::string(MaskedSecret));
    return object;
}

} // namespace

GooglePlayStore::GooglePlayStore(StoreContext context, std::shared_ptr<GooglePlayTransactionFactory> factory) :
    StoreCommon(std::move(context)), _transactionFactory(std::move(factory))
{
    // `context` has already been moved into the base, so the default factory is built from
    // `Context()`.
    if (!_transactionFactory)
        _transactionFactory = New<GooglePlayTransactionFactory>(Context().Purchaser, Context().Service,
                                                                Context().Tracker, Context().Settings);
    try {
        _billingService = Platform::Get<Platform::JavaBridge>().NewObject(
            JavaClass, {std::string(Core::PluginCallbackBridge::BridgeObjectName),
                        Settings().Values().GooglePublicKey.value_or(""), GetCallbacksInString()});
    } catch (const std::exception& failure) {
        // Without its plug-in the store never initialises; the purchaser keeps retrying.
        Runtime::Console::Warning(std::string("The Google Play billing plug-in is not available: ") + failure.what());
    }
}

// Passes every argument as a string and throws when the plug-in could not be created. Callers that
// have a task open must catch this and end the task, since no reply will follow.
void GooglePlayStore::CallJava(std::string_view method, const std::vector<std::string>& arguments)
{
    if (!_billingService)
        throw Platform::JavaException("The Google Play billing plug-in is not available");
    Platform::JavaArguments values;
    for (const std::string& argument : arguments)
        values.emplace_back(argument);
    _billingService->Call(method, values);
}

// Turns the plug-in's codes, which mix literal billing codes with the named ones, into text. An
// unlisted code gets a fixed sentence instead of an empty string, so messages built from it stay
// readable.
std::string GooglePlayStore::GetMessageForNativeLogCode(int code) const
{
    switch (code) {
    case -2: return "Billing is not supported for this device";
    case 3: return "Billing unavailable";
    case 5: return "Developer error";
    case 7: return "Item already owned";
    case UnexpectedException: return "Unexpected Exception occurred in the native plugin";
    case RemoteException: return "Remote Exception occurred in the native plugin due to connection error";
    case JsonException: return "Json parse exception occurred in the native plugin";
    case InvalidSignature: return "Receipt signature validation failed. Please make sure the GooglePlayKey is valid";
    case NullInAppBillingService: return "InAppBillingService is null";
    case BillingServiceDisconnected: return "Google Billing service disconnected";
    case BillingServiceReconnected: return "Google Billing service reconnected";
    case BillingServiceConnected: return "Google Billing service connected";
    default: return "Error message not found";
    }
}

void GooglePlayStore::ReleaseInitialization(const Task<Result<>>& attempt)
{
    // Compares tasks first because a timeout belongs to one attempt: if that attempt was answered
    // and a newer one is open, the late timeout must leave the newer one alone.
    if (_initialization && _initialization->GetTask() == attempt)
        _initialization.reset();
}

// Opens the service connection and returns a task that ends with the reply, a failure or the
// timeout. A success is not remembered here: once a reply has cleared `_initialization`, another
// call connects again.
Task<Result<>> GooglePlayStore::Initialize()
{
    // Callers that arrive while an attempt is open share its task, so the plug-in gets one
    // connection request for all of them.
    if (_initialization)
        return _initializationTask;
    const TaskCompletionSource<Result<>> source;
    // Stored before the Java call, because `OnInitializationCallback` ignores a reply when no
    // attempt is open.
    _initialization = source;
    const Task<Result<>> attempt = source.GetTask();
    // `Timeout` wraps the attempt, so the outer task is cancelled when time runs out and otherwise
    // holds the finished inner task, hence the double `Result()`. The weak pointer keeps a pending
    // timeout from holding the store alive.
    _initializationTask =
        Core::Timeout(attempt, Settings().Values().StoreInitTimeout, Settings().Values().ThreadDispatcher)
            .Callback([weak = std::weak_ptr(Self(this)), attempt](const Task<Task<Result<>>>& done) {
                if (done.IsCanceled()) {
                    if (const auto self = weak.lock())
                        self->ReleaseInitialization(attempt);
                    return Result<>::Error(std::string("GooglePlay Initialize timeout occurred."));
                }
                return done.Result().Result();
            });
    try {
        CallJava("startServiceConnection");
    } catch (const std::exception& failure) {
        // Released before the result is set, so that a caller who reacts to the failure by
        // initialising again gets a new attempt and not this finished one.
        ReleaseInitialization(attempt);
        source.TrySetResult(Result<>::Error({},
                                            "Exception in GooglePlayStore.Initialize: " + std::string(failure.what()),
                                            nullptr, std::current_exception()));
    }
    return _initializationTask;
}

void GooglePlayStore::OnInitializationCallback(const Reply& reply)
{
    // Drops a reply that comes after the timeout or without a request, as nobody waits for it.
    if (!_initialization || _initialization->GetTask().IsCompleted())
        return;
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged) {
        LogDropped("connection", reply);
        return;
    }
    // The source is copied and the member cleared before completion, for the same reason as in
    // `Initialize`: whoever reacts to the result may start a new attempt at once.
    const TaskCompletionSource<Result<>> source = *_initialization;
    _initialization.reset();
    if (CollectionsUtil::GetBool(*merged, "status", false)) {
        source.TrySetResult(Result<>::Success());
        return;
    }
    // A missing code counts as 0. For -2 the fixed text is kept and the plug-in's own words are
    // appended, so a message "x" ends the text with ", SubMessage : x"; for other codes the
    // message goes into `GetNativeLogCodeMessage` instead.
    const int code = CollectionsUtil::GetInt(*merged, "errorCode", 0);
    const std::string message = CollectionsUtil::GetString(*merged, "errorMessage");
    source.TrySetResult(Result<>::Error({}, code == -2 ? GetNativeLogCodeMessage(-2, "") + ", SubMessage : " + message
                                                       : GetNativeLogCodeMessage(code, message)));
}

// Asks the plug-in for the purchases the user already owns. They arrive as ordinary purchase
// replies, possibly with an empty queue, which is why `OnPurchaseCallback` must cope with replies
// that no queued request explains. The call throws if the plug-in is not there.
bool GooglePlayStore::PostInitialize()
{
    if (const auto purchaser = Purchaser())
        purchaser->GetSubscriptionIntroductoryPricingEligibility();
    CallJava("getPurchases");
    return true;
}

void GooglePlayStore::Dispose()
{
    // Goes first so that no callback can complete or replace a source while the lines below end
    // them.
    UnregisterCallbacks();
    // No reply can come any more: what waits for one ends now.
    if (_initialization)
        std::exchange(_initialization, std::nullopt)
            ->TrySetResult(Result<>::Error({}, std::string("The Google Play store was disposed")));
    if (_nativeFetchProducts)
        _nativeFetchProducts->TrySetResult(std::nullopt);
    if (_unconsumedProducts)
        _unconsumedProducts->TrySetResult(
            GetUnconsumedProductsResult::Error({}, std::string("The Google Play store was disposed")));
    // A failing `destroy` is ignored, since the waiting tasks have been ended and teardown has
    // nobody to report to.
    try {
        if (_billingService)
            CallJava("destroy");
    } catch (const std::exception&) {
    }
}

// Sends the ids to the plug-in and turns the reply text into products inside the task's callback.
// That callback captures just the failure code, so it works even if the store is gone by then.
Task<FetchStoreProductsResult> GooglePlayStore::FetchStoreProducts(std::vector<std::optional<std::string>> productIds)
{
    const TaskCompletionSource<std::optional<std::string>> source;
    // Has to be in place before the Java call, as `OnGetProductsCallback` looks for it there.
    _nativeFetchProducts = source;
    VariantList ids;
    // An id without a value is sent as JSON null, so the list keeps its length: "a" and none
    // become ["a",null].
    for (const auto& id : productIds)
        ids.emplace_back(id ? Variant(*id) : Variant());
    // An empty request is answered at once and ends as `EmptyResponse`. The Java call below still
    // goes out, but its reply finds the source completed and is ignored.
    if (productIds.empty())
        source.TrySetResult(std::nullopt);
    CallJava("getProductDetailsAsync", {Core::Json::Serialize(ids)});
    const std::string failureCode = FailureCode(GetProductsFailureString);
    return Core::Timeout(source.GetTask(), Settings().Values().StoreFetchProductsTimeout,
                         Settings().Values().ThreadDispatcher)
        .Callback([failureCode](const Task<Task<std::optional<std::string>>>& done) -> FetchStoreProductsResult {
            // A timeout leaves as an exception, not as a `FetchStoreProductsError`, so callers
            // have to handle it apart from the error results below.
            if (done.IsCanceled())
                throw Runtime::CanceledException();
            const std::optional<std::string> text = done.Result().Result();
            if (!text)
                return FetchStoreProductsResult::Error(FetchStoreProductsError::EmptyResponse);
            const Variant parsed = Core::Json::Deserialize(*text);
            const VariantMap* response = parsed.AsDictionary();
            // The plain text that `OnGetProductsCallback` stores for a reply without data is no
            // JSON object, so it ends up here and the error message carries it along.
            if (!response)
                return FetchStoreProductsResult::Error(FetchStoreProductsError::CouldNotReachStore,
                                                       "FetchProducts: bad response=" + *text + " code=" + failureCode +
                                                           " category=fetch_products_bad_response");
            // A reply without `status` counts as failed, as it does in the other callbacks of this
            // store.
            if (!CollectionsUtil::GetBool(*response, "status", false))
                return FetchStoreProductsResult::Error(
                    FetchStoreProductsError::InvalidResponse,
                    "FetchProducts: response has status false, response_string=" + *text + " code=" + failureCode +
                        " category=fetch_products_response_status_false");
            const VariantList* products = CollectionsUtil::GetList(*response, "products");
            if (!products)
                return FetchStoreProductsResult::Error(FetchStoreProductsError::InvalidResponse,
                                                       "FetchProducts: missing list of products, response_string=" +
                                                           CollectionsUtil::GetString(*response, "products") +
                                                           " code=" + failureCode + " category=products_list_missing");
            StoreProducts result;
            for (const Variant& entry : *products) {
                const VariantMap* fields = entry.AsDictionary();
                if (!fields)
                    continue;
                // The price comes as a whole number of micros in text. "1990000" is parsed to the
                // decimal 1990000; dividing its `Micros()` by `MicroUnits` gives back the integer
                // 1990000, which `FromMicros` reads as 1.99. Text that does not parse gives a
                // price of 0.
                const auto micros = Decimal::Parse(CollectionsUtil::GetString(*fields, "price_amount_micros", "0"));
                const Decimal price = Decimal::FromMicros(micros ? micros->Micros() / MicroUnits : 0);
                // Absent fields are passed on as absent, and `IsValid` then sorts the product.
                // Invalid products are reported in their own list instead of being dropped; only
                // entries that are no objects vanish.
                StoreProduct product(
                    CollectionsUtil::FindString(*fields, "productId"), CollectionsUtil::FindString(*fields, "title"),
                    CollectionsUtil::FindString(*fields, "description"), CollectionsUtil::FindString(*fields, "price"),
                    CollectionsUtil::FindString(*fields, "price_currency_code"), price);
                (product.IsValid() ? result.Valid : result.Invalid).push_back(std::move(product));
            }
            return FetchStoreProductsResult::Success(std::move(result));
        });
}

void GooglePlayStore::OnGetProductsCallback(const Reply& reply)
{
    if (!_nativeFetchProducts || _nativeFetchProducts->GetTask().IsCompleted())
        return;
    const auto merged = GetMergedDataErrorDictionary(&reply);
    // The source carries text, so the merged reply is serialised here and parsed again by the
    // callback in `FetchStoreProducts`. A reply without data still completes it, which spares the
    // caller the wait for the timeout.
    _nativeFetchProducts->TrySetResult(
        merged ? JsonText(*merged)
               : "Invalid callback response, data=" + std::string(reply.DataAsString() ? *reply.DataAsString() : "") +
                     " error=" + std::string(reply.ErrorAsString() ? *reply.ErrorAsString() : ""));
}

std::size_t GooglePlayStore::QueuedPurchases() const
{
    // The count includes the head, which stays queued while the plug-in works on it.
    const std::scoped_lock lock(_queueLock);
    return _requestsPendingUpdate.size();
}

// Queues the request and returns the task kept for its product. `request` must not be null, while
// its `Item` may be, in which case the purchase goes out as a one-time product.
Task<Result<>> GooglePlayStore::Purchase(std::shared_ptr<PurchaseRequest> request,
                                         std::shared_ptr<AdditionalPurchaseParams>)
{
    const auto [source, created] = CreateOrGetPurchaseTaskForProductId(request->ProductId);
    // The request is queued whether or not the product's task existed already, so two purchases of
    // one product can share a task and still be two queue entries.
    static_cast<void>(created);
    const bool subscription = request->Item && request->Item->Subscription;
    const VariantMap parameters{{"product_id", request->ProductId}, {"request_id", request->RequestId}};
    const std::scoped_lock lock(_queueLock);
    // The last member holds the string arguments of the Java call in their order: the JSON with
    // product and request id, the item type, and an empty string.
    _requestsPendingUpdate.push_back(
        {request->RequestId,
         request->ProductId,
         Runtime::DateTime::UtcNow(),
         {JsonText(parameters), std::string(subscription ? ItemTypeSubs : ItemTypeInApp), std::string()}});
    // A size of 1 means the queue was empty and nothing is in flight, so this request starts now.
    // With 2 or more the head is still waiting for its answer, and that answer will pump the
    // queue.
    if (_requestsPendingUpdate.size() == 1)
        PumpQueue();
    return source.GetTask();
}

// Sends the head and leaves it queued until its answer comes. With A, B and C queued, if A throws
// it is removed and failed, and if B is then accepted the loop returns with B at the head and C
// waiting.
void GooglePlayStore::PumpQueue()
{
    const std::scoped_lock lock(_queueLock);
    while (!_requestsPendingUpdate.empty()) {
        // A copy, because the entry is still needed after `pop_front` has destroyed the original.
        const QueuedPurchase head = _requestsPendingUpdate.front();
        try {
            CallJava("purchase", head.RequestParameters);
            return;
        } catch (const std::exception& failure) {
            // A request the plug-in refuses can never be answered: it fails, and the next one goes.
            _requestsPendingUpdate.pop_front();
            // Ends the product's task with the exception itself; `FailQueued` comes after it to
            // record the failed transaction.
            FailPurchaseTask(head.ProductId, std::current_exception());
            FailQueued(head, "Exception in GooglePlayStore.Purchase: " + std::string(failure.what()));
        }
    }
}

// Gives a purchase that got no usable answer a failed transaction, saved under its request id, and
// completes its task. It does not touch the queue, so callers remove the entry first.
void GooglePlayStore::FailQueued(const QueuedPurchase& purchase, const std::string& message)
{
    const auto record =
        Context().Repository ? Context().Repository->FindByPurchaseRequestId(purchase.RequestId) : std::nullopt;
    const TransactionPtr failed =
        _transactionFactory->CreateFailed(purchase.ProductId, TransactionErrorType::PurchaseError, message);
    failed->SetRequest(RequestData{purchase.RequestId, {}, std::nullopt});
    _transactionFactory->Save(failed, record, "");
    CheckAndCompletePurchaseTask(failed);
}

// Fails the purchase in flight when a reply cannot be tied to anything, so that the ones behind it
// are not blocked. With an empty queue the reply belonged to no request and nothing happens.
void GooglePlayStore::FailHead(const std::string& message)
{
    const std::scoped_lock lock(_queueLock);
    if (_requestsPendingUpdate.empty())
        return;
    const QueuedPurchase head = _requestsPendingUpdate.front();
    // Removed before it is failed, so that code reacting to the failure no longer finds it queued.
    _requestsPendingUpdate.pop_front();
    FailQueued(head, message);
    PumpQueue();
}

// Finds the stored record a reply belongs to, trying the queue's head before the general lookup by
// order or product. Example: R1 and R2 both buy "gems" and R1 is the head. A reply for "gems" with
// a new order id and no request id gets R1's record, while one that names R2 goes to the general
// lookup.
std::optional<PassthroughData> GooglePlayStore::RecordForReply(const Response& response)
{
    const std::string orderId = response.OrderId.value_or("");
    const std::scoped_lock lock(_queueLock);
    const auto& repository = Context().Repository;
    // An order id that is already bound to a record means the purchase was seen before, so such a
    // reply must not be taken for the head's answer.
    if (repository && !_requestsPendingUpdate.empty() && response.ProductId &&
        (orderId.empty() || !repository->FindByTransactionId(orderId))) {
        // Two purchases of one product may be queued: the reply answers the head, not the newest record.
        const QueuedPurchase& head = _requestsPendingUpdate.front();
        const auto headRecord = repository->FindByPurchaseRequestId(head.RequestId);
        // A missing or empty request id contradicts nothing, so the head may still match.
        const bool namesAnother =
            response.RequestId && !response.RequestId->empty() && *response.RequestId != head.RequestId;
        if (headRecord && headRecord->ProductId == *response.ProductId && !namesAnother) {
            // Binding the order to the record makes a repeat of this reply find the same record by
            // its order id, even after the head has moved on. Replies without an order id have
            // nothing to bind.
            if (!orderId.empty())
                repository->Associate(headRecord->PurchaseRequestId, orderId);
            return headRecord;
        }
    }
    return FindPassthroughData(orderId, response.ProductId);
}

// Turns a purchase reply into a saved transaction, completes the waiting task and moves the queue
// on. The lock is held just around queue accesses, not across the whole handling, so `matchedHead`
// remembers by request id which entry this reply answers until the end.
void GooglePlayStore::OnPurchaseCallback(const Reply& reply)
{
    TrackPurchaseCallbackStart();
    std::optional<std::string> productId;
    std::optional<std::string> requestId;
    std::optional<std::string> resultCode;
    std::optional<std::string> matchedHead;
    bool createdWithPurchase = false;

    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged) {
        LogDropped("purchase", reply);
        // The reply cannot say whom it answers, so the purchase in flight is taken as the one that
        // failed. `matchedHead` stays empty, and the pop at the end is skipped because `FailHead`
        // has done it.
        FailHead("GooglePlay purchase reply without data. code=" + FailureCode(PurchaseFailureString));
    } else {
        try {
            Response response = Response::Parse(&*merged);
            // With this flag set no transaction is made and no head is matched, so the queue stays
            // as it is.
            if (!response.DoNotCreateTransaction) {
                productId = response.ProductId;
                requestId = response.RequestId;
                resultCode = std::to_string(response.ResultCode);
                std::optional<PassthroughData> record = RecordForReply(response);
                {
                    const std::scoped_lock lock(_queueLock);
                    if (!_requestsPendingUpdate.empty()) {
                        const QueuedPurchase& head = _requestsPendingUpdate.front();
                        // A reply that names no product and led to no record, as a bare
                        // cancellation might, is taken as the head's answer. Otherwise the head
                        // counts as answered just when the record found is its own; a reply about
                        // some other purchase leaves it in flight.
                        if (!record && (!productId || productId->empty())) {
                            matchedHead = head.RequestId;
                            if (Context().Repository)
                                record = Context().Repository->FindByPurchaseRequestId(head.RequestId);
                        } else if (record && record->PurchaseRequestId == head.RequestId) {
                            matchedHead = head.RequestId;
                        }
                    }
                }
                // Still no record, for instance because the queue is empty: the newest record that
                // has no transaction id bound to it is used. Of two such records started at 10:00
                // and 10:05, the second one wins.
                if (!record && (!productId || productId->empty()) && Context().Repository) {
                    for (const PassthroughData& candidate : Context().Repository->SelectMany(
                             [](const PassthroughData&, const std::optional<std::string>& bound) { return !bound; }))
                        if (!record || candidate.StartTime > record->StartTime)
                            record = candidate;
                }
                // What the reply states goes first; the record fills in just the product or
                // request id that is absent or empty.
                if (record) {
                    if (!productId || productId->empty())
                        productId = record->ProductId;
                    if (!requestId || requestId->empty())
                        requestId = record->PurchaseRequestId;
                }
                const TransactionPtr transaction = DecideTransaction(response, productId.value_or(""), reply);
                createdWithPurchase = transaction->Purchase != nullptr;
                transaction->SetRequest(RequestData{requestId.value_or(""), {}, std::nullopt});
                // Saved before the task completes, so whoever waits on the purchase finds the
                // transaction already stored.
                _transactionFactory->Save(transaction, record, "");
                CheckAndCompletePurchaseTask(transaction);
            }
        } catch (const std::exception& failure) {
            Runtime::Console::Warning(std::string("A Google Play purchase reply could not be handled: ") +
                                      failure.what());
            // The product id is known as soon as the reply was parsed, so its task can fail with
            // the real exception. If parsing itself threw, there is no id and the head below
            // stands for the purchase.
            if (productId)
                FailPurchaseTask(*productId, std::current_exception());
            // A matched head is removed at the end of the method, so `FailHead` is left for the
            // case where none was matched.
            if (!matchedHead) {
                FailHead("Exception in GooglePlayStore.OnPurchaseCallback: " + std::string(failure.what()));
            }
        }
    }

    // Reached on every path, failed ones included, and before the next purchase is sent, so the
    // tracking of two purchases does not overlap here.
    TrackPurchaseCallbackEnd(productId, "google_play_store", resultCode, requestId, createdWithPurchase);
    if (matchedHead) {
        const std::scoped_lock lock(_queueLock);
        // The lock was free in between, so the head may have changed. It is removed only if it is
        // still the entry this reply answered; otherwise a purchase without an answer would be
        // lost.
        if (!_requestsPendingUpdate.empty() && _requestsPendingUpdate.front().RequestId == *matchedHead) {
            _requestsPendingUpdate.pop_front();
            PumpQueue();
        }
    }
}

// Picks the kind of transaction from the reply; the first check that holds wins. Absent order ids
// and purchase data become empty strings.
TransactionPtr GooglePlayStore::DecideTransaction(const Response& response, const std::string& productId,
                                                  const Reply& reply)
{
    const std::string orderId = response.OrderId.value_or("");
    const std::string purchaseData = response.PurchaseData.value_or("");
    // Comes before the success check, so a reply that passes both is recorded as awaiting approval
    // and not as complete.
    if (response.IsPurchaseStatePending())
        return _transactionFactory->CreatePendingApproval(productId, orderId, purchaseData,
                                                          response.ISO8601_PurchaseTime());
    if (response.IsPurchaseSuccess())
        return _transactionFactory->CreateGooglePlayComplete(
            productId, orderId, purchaseData, response.ISO8601_PurchaseTime(), response.Signature.value_or(""),
            response.PackageName.value_or(""), response.PurchaseTime, response.PurchaseToken.value_or(""));
    if (response.IsPurchaseCancelled())
        return _transactionFactory->CreateCancelled(productId);
    // Built after the good and cancelled cases are gone, since just failures need the text.
    const std::string message = PurchaseMessage(response, DiagnosticText(reply));
    // This attempt still fails, with a fixed message. If the Java call throws, the exception goes
    // to the handler in `OnPurchaseCallback` and no transaction is made here.
    if (response.IsPurchaseAlreadyOwned()) {
        // The owned purchase comes back on its own through the purchase replies.
        CallJava("getPurchases");
        return _transactionFactory->CreateFailed(productId, TransactionErrorType::PurchaseError, "Item already owned");
    }
    if (response.IsGooglePlayTooOld())
        return _transactionFactory->CreateFailed(productId, TransactionErrorType::GooglePlayVersionTooOld, message);
    return _transactionFactory->CreateFailed(productId, TransactionErrorType::PurchaseError, message);
}

// Makes the reply text that goes into a failure message, with the purchase data and signature
// masked. Data that is no JSON object is left out as null, because unparsed text cannot be masked
// by key.
std::string GooglePlayStore::DiagnosticText(const Reply& reply)
{
    const Variant data = Core::Json::Deserialize(reply.DataAsString() ? *reply.DataAsString() : "");
    // The error is kept as it came when it is plain text such as "timeout". If it is a JSON object
    // it is masked and put back as a string, so it appears quoted inside the diagnostic, unlike
    // the data, which is nested as an object.
    Variant error = reply.ErrorAsString() ? Variant(*reply.ErrorAsString()) : Variant();
    if (reply.ErrorAsString()) {
        const Variant parsed = Core::Json::Deserialize(*reply.ErrorAsString());
        if (const VariantMap* members = parsed.AsDictionary())
            error = Core::Json::Serialize(Masked(*members));
    }
    const VariantMap diagnostic{{"callbackId", reply.CallbackId()},
                                {"data", data.AsDictionary() ? Variant(Masked(*data.AsDictionary())) : Variant()},
                                {"error", std::move(error)}};
    return JsonText(diagnostic);
}

// Builds the failure text from the most specific case to the most general, so the order of the
// tests matters. Example: `ResultOk` with response code 3 and the message "x" passes the first two
// tests by and gives "x ResponseCode=3." followed by the request id and failure code.
std::string GooglePlayStore::PurchaseMessage(const Response& response, const std::string& replyText) const
{
    const std::string requestId = response.Request ? response.Request->RequestId : "null";
    const std::string code = FailureCode(PurchaseFailureString);
    const bool knownResult =
        response.ResultCode == Response::ResultOk || response.ResultCode == Response::ResultCancelled;
    // Response codes up to 1 say too little by themselves, so the native error code provides the
    // text.
    if (knownResult && response.ResponseCode <= 1)
        return "NativeError=" + GetNativeLogCodeMessage(response.ErrorCode, response.ErrorMessage.value_or(""));
    // Has to precede the two general cases below, which would also accept this reply and hide the
    // hint about the version.
    if (response.ResultCode == Response::ResultCancelled && response.ResponseCode == 5 && response.OldGooglePlayVersion)
        return "GooglePlay version too low. ResponseCode=5. request_id=" + requestId + ", code=" + code;
    if (knownResult && response.ErrorMessage)
        return *response.ErrorMessage + " ResponseCode=" + std::to_string(response.ResponseCode) +
               ". request_id=" + requestId + ", code=" + code;
    if (knownResult)
        return "GooglePlay reported an error. ResponseCode=" + std::to_string(response.ResponseCode) +
               ". request_id=" + requestId + ", code=" + code;
    // Strips the outer braces of the diagnostic: {"a":1} becomes "a":1. Text shorter than two
    // characters has none to strip and gives an empty string.
    const std::string inner = replyText.size() >= 2 ? replyText.substr(1, replyText.size() - 2) : std::string();
    return "Purchase failed due to invalid result code. ResultCode=" + std::to_string(response.ResultCode) +
           ", response=" + inner + ". request_id=" + requestId + ", code=" + code;
}

// Consumes a bought product, or just confirms it if it is durable. The product's type decides
// that, so the item is looked up first and the product list is fetched if it is not known yet. The
// returned task is filed under the purchase token, by which `OnFinishPurchaseCallback` finds it
// again.
Task<Result<>> GooglePlayStore::FinishPurchase(TransactionPtr transaction)
{
    const bool present = transaction != nullptr;
    const bool hasPurchase = present && transaction->Purchase;
    const bool hasGooglePlay = hasPurchase && transaction->Purchase->GooglePlay;
    // Each part depends on the one before, so the message lists everything from the first gap on.
    // A null transaction gives
    // "transactionData;transactionData.Purchase;transactionData.Purchase.GooglePlay".
    if (!hasGooglePlay) {
        std::string failed;
        if (!present)
            failed += "transactionData;";
        if (!hasPurchase)
            failed += "transactionData.Purchase;";
        failed += "transactionData.Purchase.GooglePlay";
        return Task<Result<>>::FromResult(
            Result<>::Error({}, "Unable to Finish Transaction. Preconditions were not met. " + failed));
    }
    const std::string token = transaction->Purchase->GooglePlay->PurchaseToken;
    const TaskCompletionSource<Result<>> source = CreateOrGetFinishTaskForId(token);
    // May run after a product fetch, so it holds the store weakly and carries its own copies of
    // the token and product id.
    const auto finish = [weak = std::weak_ptr(Self(this)), token, source,
                         productId = transaction->ProductId](const std::optional<PurchasableItem>& item) {
        const auto self = weak.lock();
        if (!self)
            return;
        if (!item) {
            self->CheckAndSetFinishTaskResult(token, Result<>::Error({}, "Invalid productId " + productId));
            return;
        }
        // A durable product stays owned, so it must not be consumed; finishing it succeeds without
        // a call to Java.
        if (item->Type == "durable") {
            self->CheckAndSetFinishTaskResult(token, Result<>::Success());
            return;
        }
        const VariantMap consume{{"token", token},
                                 {"itemType", std::string(item->Subscription ? ItemTypeSubs : ItemTypeInApp)}};
        try {
            // On success the task stays open here and the plug-in's reply completes it. A throw
            // means no reply will come, so the task ends with the error at once.
            self->CallJava("consumeAsync", {JsonText(consume)});
        } catch (const std::exception& failure) {
            self->CheckAndSetFinishTaskResult(token, Result<>::Error({}, std::string(failure.what())));
        }
    };
    const auto purchaser = Purchaser();
    // Returns a copy of the item, or none if the purchaser is gone or does not know the product.
    // It is a function because it runs again after the fetch, when the purchaser may have new
    // products.
    const auto lookUp = [weak = std::weak_ptr(purchaser),
                         productId = transaction->ProductId]() -> std::optional<PurchasableItem> {
        const auto owner = weak.lock();
        if (!owner)
            return std::nullopt;
        const auto found = owner->PurchasableItemsByProductId().find(productId);
        return found == owner->PurchasableItemsByProductId().end() ? std::nullopt : std::optional(found->second);
    };
    if (const auto item = lookUp()) {
        finish(item);
    } else if (purchaser) {
        // The lookup runs a second time once the fetch is done. If the product is still unknown,
        // `finish` reports the id as invalid instead of fetching again.
        purchaser->FetchProducts().Callback(
            [finish, lookUp, token, weak = std::weak_ptr(Self(this))](const Task<FetchProductsResult>& done) {
                if (!done.IsSucceeded()) {
                    if (const auto self = weak.lock())
                        self->CheckAndSetFinishTaskResult(
                            token, Result<>::Error({}, std::string("Error trying to fetchproducts")));
                    return;
                }
                finish(lookUp());
            });
    } else {
        finish(std::nullopt);
    }
    return source.GetTask();
}

// Ends the finish task whose token the reply carries. The token is the sole link between the two,
// so replies may come in any order.
void GooglePlayStore::OnFinishPurchaseCallback(const Reply& reply)
{
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged) {
        LogDropped("consumption", reply);
        return;
    }
    const Result<> result =
        CollectionsUtil::GetBool(*merged, "status", false)
            ? Result<>::Success()
            : Result<>::Error({}, "ErrorCode = " + CollectionsUtil::GetString(*merged, "errorCode"));
    CheckAndSetFinishTaskResult(CollectionsUtil::GetString(*merged, "token"), result);
}

// Makes the same Java call as `RestorePurchases`; on this store the two requests do not differ.
void GooglePlayStore::SubscriptionManualReclaim()
{
    CallJava("reclaim");
}

void GooglePlayStore::RestorePurchases()
{
    CallJava("reclaim");
}

void GooglePlayStore::ClearPaymentQueue()
{
    CallJava("clearPaymentQueue");
}

// Collects the receipts of a restore and hands them on to be reclaimed. The purchaser is the one
// to be told of the outcome, so without it there is nothing to do.
void GooglePlayStore::OnRestorePurchaseCallback(const Reply& reply)
{
    const auto purchaser = Purchaser();
    if (!purchaser)
        return;
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged || !CollectionsUtil::GetBool(*merged, "status", false)) {
        purchaser->OnPurchaseRestoredEvent(false, std::nullopt);
        return;
    }
    std::vector<VariantMap> receipts;
    if (const VariantMap* members = CollectionsUtil::GetDictionary(*merged, "receipts"))
        for (const auto& [signature, data] : *members)
            receipts.push_back(VariantMap{{std::string(ReclaimKeyReceiptData), data},
                                          {std::string(ReclaimKeyReceiptSignature), signature}});
    // Nothing to restore is a success and is reported here. With receipts the report is left to
    // `ReclaimAndReport`, so the purchaser is not notified from this method.
    if (receipts.empty()) {
        purchaser->OnPurchaseRestoredEvent(true, std::nullopt);
        return;
    }
    ReclaimAndReport(std::nullopt, std::move(receipts), ReclaimMaxRetries);
}

Task<GetUnconsumedProductsResult> GooglePlayStore::GetUnconsumedProducts()
{
    // A query already open answers every caller.
    if (_unconsumedProducts && !_unconsumedProducts->GetTask().IsCompleted())
        return _unconsumedProducts->GetTask();
    const TaskCompletionSource<GetUnconsumedProductsResult> source;
    // Set before the Java call, so the callback finds it. If the call throws, the source is
    // completed with the error, and the next caller opens a new query.
    _unconsumedProducts = source;
    try {
        CallJava("getUnconsumedProducts");
    } catch (const std::exception& failure) {
        source.TrySetResult(GetUnconsumedProductsResult::Error({}, failure.what()));
    }
    return source.GetTask();
}

void GooglePlayStore::OnGetUnconsumedProductsCallback(const Reply& reply)
{
    if (!_unconsumedProducts)
        return;
    // Works on a copy, because code that reacts to the result may open another query and replace
    // the member.
    const TaskCompletionSource<GetUnconsumedProductsResult> source = *_unconsumedProducts;
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged) {
        source.TrySetResult(GetUnconsumedProductsResult::Error(
            {}, "GooglePlayStore.OnGetUnconsumedProductsCallback() response is null."));
        return;
    }
    if (!CollectionsUtil::GetBool(*merged, "status", false)) {
        source.TrySetResult(GetUnconsumedProductsResult::Error(
            {}, "GooglePlayStore.OnGetUnconsumedProductsCallback() ResponseCode=" +
                    std::to_string(CollectionsUtil::GetInt(*merged, "errorCode", -1)) +
                    ", ErrorMessage=" + CollectionsUtil::GetString(*merged, "errorMessage")));
        return;
    }
    // A reply without the list is an error, while an empty list is a valid answer that says
    // nothing is left to consume.
    const auto ids = CollectionsUtil::GetList<std::string>(*merged, "productIds");
    if (!ids) {
        source.TrySetResult(GetUnconsumedProductsResult::Error(
            {}, "GooglePlayStore.OnGetUnconsumedProductsCallback() null product list returned"));
        return;
    }
    source.TrySetResult(GetUnconsumedProductsResult::Success({*ids}));
}

Task<VStoreDataResult> GooglePlayStore::GetVStoreData()
{
    return CountryOfPurchaseForFirstItem(std::nullopt);
}

// Lets the common handling run first, then counts changes of the billing connection.
void GooglePlayStore::OnNativeLogCallback(const Reply& reply)
{
    StoreCommon::OnNativeLogCallback(reply);
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged) {
        LogDropped("native log", reply);
        return;
    }
    const int code = CollectionsUtil::GetInt(*merged, "logCode", 0);
    std::optional<std::string> state;
    // Both -1 and the named code stand for a lost connection. Codes that match no branch leave
    // `state` empty, and no event is sent for them.
    if (code == -1 || code == BillingServiceDisconnected)
        state = "disconnected";
    else if (code == BillingServiceReconnected)
        state = "Reconnected";
    else if (code == BillingServiceConnected)
        state = "Connected";
    if (!state)
        return;
    // The session id goes along as the milestone; without a purchaser the event is still sent,
    // just without it.
    const auto purchaser = Purchaser();
    Track(CountEvent("count.iap_native_plugin_android",
                     {.Kingdom = "native_plugin_android",
                      .Phylum = "state_change",
                      .Class = state,
                      .Milestone = purchaser ? std::optional(purchaser->SessionId()) : std::nullopt}));
}

} // namespace Corvane::Payments::IAP

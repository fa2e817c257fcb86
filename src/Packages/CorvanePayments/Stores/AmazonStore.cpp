/*
 * Turns the store operations into calls on a Java billing object and its later replies into
 * finished tasks. A request first puts a task source where the callback can find it, then calls
 * Java by method name; the matching On...Callback reads the reply and completes that source.
 * Initialization, product queries and user data have one source each in a member, while purchases
 * are found by product id and finishes by receipt id. A product query also gathers its replies in
 * shared batch fields, which a lock keeps to one query at a time.
 */
#include "Packages/CorvanePayments/Stores/AmazonStore.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/AmazonTransactionFactory.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Runtime/Console.h"
#include "Runtime/Exception.h"

#include <map>

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Result;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
using Runtime::Task;
using Runtime::TaskCompletionSource;

namespace {

/// Process-wide, as the plug-in's service object is.
std::shared_ptr<Platform::JavaObject>& SharedBillingService()
{
    // Outlives every AmazonStore, so a second store finds the object of the first and creates
    // none.
    static std::shared_ptr<Platform::JavaObject> service;
    return service;
}

} // namespace

// A failure here is logged and not thrown, so the store exists even without the plug-in. The
// shared pointer then stays empty if the object could not be created, and CallJava throws on later
// calls.
AmazonStore::AmazonStore(StoreContext context, std::shared_ptr<AmazonTransactionFactory> factory) :
    StoreCommon(std::move(context)), _transactionFactory(std::move(factory))
{
    try {
        if (!SharedBillingService())
            SharedBillingService() = Platform::Get<Platform::JavaBridge>().NewObject(
                JavaClass, {std::string(Core::PluginCallbackBridge::BridgeObjectName)});
        // Sent even when the Java object was already there, so that a new store registers its own
        // callbacks with the shared object.
        CallJava("setCallback", {GetCallbacksInString()});
    } catch (const std::exception& failure) {
        Runtime::Console::Warning(std::string("The Amazon billing plug-in is not available: ") + failure.what());
    }
    // The context parameter has been moved into the base class by now, so its parts have to be
    // read through Context().
    if (!_transactionFactory)
        _transactionFactory = New<AmazonTransactionFactory>(Context().Purchaser, Context().Service, Context().Tracker,
                                                            Context().Settings);
}

// Only the constructor creates the Java object, so a store that already exists throws from
// CallJava after this until another store is constructed.
void AmazonStore::ResetSharedBillingService()
{
    SharedBillingService().reset();
}

// The single way to the Java object once it exists. It throws when there is none, so a caller that
// has to answer with a result or carry on must catch.
void AmazonStore::CallJava(std::string_view method, const std::vector<std::string>& arguments)
{
    if (!SharedBillingService())
        throw Platform::JavaException("The Amazon billing plug-in is not available");
    Platform::JavaArguments values;
    // Arguments travel as strings only; callers serialize structured ones to JSON first.
    for (const std::string& argument : arguments)
        values.emplace_back(argument);
    SharedBillingService()->Call(method, values);
}

// Maps the plug-in's own codes to text. A code outside the list, 0 included, gets the default text
// and not an empty string.
std::string AmazonStore::GetMessageForNativeLogCode(int code) const
{
    switch (code) {
    case UnexpectedException: return "Unexpected Exception occurred in the native plugin";
    case RemoteException: return "Remote Exception occurred in the native plugin due to connection error";
    case JsonException: return "Json parse exception occurred in the native plugin";
    case ProductDataResponseFailed: return "Amazon native product data response failed";
    case PurchaseResponseFailed: return "Amazon native purchase response failed";
    case PurchaseUpdatesResponseFailed: return "Amazon native purchase updates response failed";
    case UserDataResponseFailed: return "Amazon native user data response failed";
    default: return "Error message not found";
    }
}

Task<Result<>> AmazonStore::Initialize()
{
    const TaskCompletionSource<Result<>> source;
    // Set before Java is called, because OnInitializationCallback drops a reply when it finds no
    // source here.
    _initialization = source;
    // The timeout wraps the task in a second one: a canceled outer task means the time ran out,
    // otherwise the inner task holds the plug-in's answer. That is why the result is unwrapped
    // twice.
    const Task<Result<>> answer =
        Core::Timeout(source.GetTask(), Settings().Values().StoreInitTimeout, Settings().Values().ThreadDispatcher)
            .Callback([](const Task<Task<Result<>>>& done) {
                if (done.IsCanceled())
                    return Result<>::Error(std::string("Amazon Initialize timeout occurred."));
                return done.Result().Result();
            });
    try {
        CallJava("bindService");
    } catch (const std::exception& failure) {
        // Completes the same source that the callback would, so a Java failure comes back through
        // the returned task as an error result and the caller does not have to wait for the
        // timeout.
        source.TrySetResult(Result<>::Error({}, "Exception in AmazonStore.Initialize: " + std::string(failure.what()),
                                            nullptr, std::current_exception()));
    }
    return answer;
}

void AmazonStore::OnInitializationCallback(const Reply& reply)
{
    const auto merged = GetMergedDataErrorDictionary(&reply);
    // A reply that cannot be read completes nothing, which leaves the timeout to end the
    // initialization.
    if (!merged || !_initialization)
        return;
    if (CollectionsUtil::GetBool(*merged, "status", false)) {
        // Stored before the source completes, so that code continuing after initialization already
        // sees it. OnPurchaseCallback writes it into each completed transaction.
        _sandboxMode = CollectionsUtil::GetBool(*merged, "sandbox_mode", false);
        _initialization->TrySetResult(Result<>::Success());
        return;
    }
    // A reply without errorCode counts as code 0.
    _initialization->TrySetResult(
        Result<>::Error({}, GetNativeLogCodeMessage(CollectionsUtil::GetInt(*merged, "errorCode", 0),
                                                    CollectionsUtil::GetString(*merged, "errorMessage"))));
}

// Asks for the purchases once at start-up. The answer is true even if the Java call failed, since
// OnResume logs the failure and keeps it.
bool AmazonStore::PostInitialize()
{
    OnResume();
    return true;
}

void AmazonStore::OnResume()
{
    try {
        CallJava("getPurchases", {Core::Json::Serialize(VariantMap{{"reset", false}})});
    } catch (const std::exception& failure) {
        Runtime::Console::Warning(std::string("Amazon purchases were not asked for: ") + failure.what());
    }
}

// Callbacks are unregistered first, so that the store is no longer registered while the service
// unbinds. The shared Java object is kept for the next store.
void AmazonStore::Dispose()
{
    UnregisterCallbacks();
    try {
        CallJava("unbindService");
    } catch (const std::exception&) {
    }
}

Task<FetchStoreProductsResult> AmazonStore::FetchStoreProducts(std::vector<std::optional<std::string>> productIds)
{
    std::vector<std::string> ids;
    // A missing id becomes an empty string and keeps its place in the count, so it takes up room
    // in a batch.
    for (const auto& id : productIds)
        ids.push_back(id.value_or(""));
    // QueryProducts resets the batch fields, so two queries at once would mix their replies. The
    // lambda holds the store weakly: if the store is gone when the lock lets it run, the query
    // ends canceled.
    const Task<FetchStoreProductsResult> query =
        _fetchProductsLock.Lock([weak = std::weak_ptr(Self(this)), ids]() -> Task<FetchStoreProductsResult> {
            const auto self = weak.lock();
            return self ? self->QueryProducts(ids) : Task<FetchStoreProductsResult>::Canceled();
        });
    // The timeout is put around the locked task, so time spent waiting for an earlier query counts
    // too.
    return Core::Timeout(query, Settings().Values().StoreFetchProductsTimeout, Settings().Values().ThreadDispatcher)
        .Callback([](const Task<Task<FetchStoreProductsResult>>& done) {
            // Running out of time throws here, while Initialize turns the same case into an error
            // result.
            if (done.IsCanceled())
                throw Runtime::CanceledException();
            return done.Result().Result();
        });
}

Task<FetchStoreProductsResult> AmazonStore::QueryProducts(std::vector<std::string> ids)
{
    // Division rounded up: 250 ids give (250 + 99) / 100 = 3 batches, 100 give 1 and none gives 0.
    _totalBatches = (ids.size() + MaxSkuRequest - 1) / MaxSkuRequest;
    _batchesProcessed = 0;
    // One slot per batch, made before the first Java call because OnGetProductsCallback writes by
    // index.
    _productsResponse.assign(_totalBatches, std::string());
    // Without ids no call is made, and BuildProducts finds no slots and answers EmptyResponse.
    if (ids.empty())
        return Task<FetchStoreProductsResult>::FromResult(BuildProducts());
    const TaskCompletionSource<Result<>> source;
    _nativeFetchProducts = source;
    // With 250 ids the batches cover indexes 0 to 99, 100 to 199 and 200 to 249; the inner bound
    // cuts the last one short.
    for (std::size_t start = 0; start < ids.size(); start += MaxSkuRequest) {
        VariantList batch;
        for (std::size_t index = start; index < std::min(ids.size(), start + MaxSkuRequest); ++index)
            batch.emplace_back(ids[index]);
        CallJava("getItemSkus", {Core::Json::Serialize(batch)});
    }
    // The source carries no products, only the news that the last batch is in. BuildProducts then
    // reads them from _productsResponse, so the fields must stay untouched until this has run.
    return source.GetTask().Then([weak = std::weak_ptr(Self(this))] {
        const auto self = weak.lock();
        if (!self)
            throw Runtime::CanceledException();
        return self->BuildProducts();
    });
}

void AmazonStore::OnGetProductsCallback(const Reply& reply)
{
    // Drops replies that no query waits for. The last test also keeps the index below the number
    // of slots.
    if (!_nativeFetchProducts || _nativeFetchProducts->GetTask().IsCompleted() || _batchesProcessed >= _totalBatches)
        return;
    // Slots fill in order of arrival and are not matched to a batch, so products may come out in
    // another order than their ids went in.
    _productsResponse[_batchesProcessed++] = GetMergedDataErrorDictionaryAsString(&reply);
    if (_batchesProcessed == _totalBatches)
        _nativeFetchProducts->TrySetResult(Result<>::Success());
}

// Reads the gathered replies in two passes, first checking and collecting the entries, then
// sorting them into valid and invalid. One bad reply fails the whole query, even if the other
// batches were good.
FetchStoreProductsResult AmazonStore::BuildProducts() const
{
    if (_productsResponse.empty())
        return FetchStoreProductsResult::Error(FetchStoreProductsError::EmptyResponse);
    std::vector<VariantMap> entries;
    for (const std::string& text : _productsResponse) {
        const Variant parsed = Core::Json::Deserialize(text);
        const VariantMap* response = parsed.AsDictionary();
        if (!response || !CollectionsUtil::GetBool(*response, "status", false))
            return FetchStoreProductsResult::Error(FetchStoreProductsError::InvalidResponse,
                                                   "product response: " + text);
        const VariantList* products = CollectionsUtil::GetList(*response, "products");
        // An empty list is an error here; AppleStore accepts one as a success without products.
        if (!products || products->empty())
            return FetchStoreProductsResult::Error(FetchStoreProductsError::InvalidResponse,
                                                   "products was missing from: " + text);
        for (const Variant& entry : *products)
            if (const VariantMap* fields = entry.AsDictionary())
                entries.push_back(*fields);
    }
    StoreProducts result;
    for (const VariantMap& fields : entries) {
        // The reply is read for a price text only, so currency stays absent and the amount is
        // zero.
        AmazonStoreProduct product(CollectionsUtil::FindString(fields, "product_id"),
                                   CollectionsUtil::FindString(fields, "title"),
                                   CollectionsUtil::FindString(fields, "description"),
                                   CollectionsUtil::FindString(fields, "price"), std::nullopt, Decimal());
        // Must be worked out before the product is moved. The search covers Valid alone: for the
        // entries A, A the first goes to Valid and the second to Invalid.
        const bool repeated = std::ranges::find(result.Valid, product) != result.Valid.end();
        (product.IsValid() && !repeated ? result.Valid : result.Invalid).push_back(std::move(product));
    }
    return FetchStoreProductsResult::Success(std::move(result));
}

Task<Result<>> AmazonStore::Purchase(std::shared_ptr<PurchaseRequest> request,
                                     std::shared_ptr<AdditionalPurchaseParams>)
{
    // The flag is dropped on purpose of neither branch: Java is called whether the task for this
    // product is new or was already there.
    const auto [source, created] = CreateOrGetPurchaseTaskForProductId(request->ProductId);
    static_cast<void>(created);
    try {
        CallJava("purchase", {Core::Json::Serialize(VariantMap{{"product_id", request->ProductId}})});
    } catch (const std::exception& failure) {
        // The failure goes into the task, so the caller meets it when waiting on the task and not
        // as an exception from this method.
        FailPurchaseTask(request->ProductId, std::make_exception_ptr(Runtime::InvalidOperationException(
                                                 "Exception in AmazonStore.Purchase: " + std::string(failure.what()))));
    }
    return source.GetTask();
}

// Turns a purchase reply into a transaction, saves it and completes the task that Purchase
// returned. Replies can also come without a Purchase call, for instance after OnResume, so the
// product and request may have to be found in the saved record.
void AmazonStore::OnPurchaseCallback(const Reply& reply)
{
    TrackPurchaseCallbackStart();
    // Declared outside the try block, so that the catch and the closing tracking call can use
    // whatever was read before a failure.
    std::optional<std::string> productId;
    std::optional<std::string> requestId;
    bool completed = false;
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (merged) {
        try {
            productId = CollectionsUtil::FindString(*merged, "product_id");
            const std::string receiptId = CollectionsUtil::GetString(*merged, "receipt_id");
            // A receipt handled earlier makes no new transaction, yet the tracking at the end
            // still runs, with completed left false.
            if (!_completedTransactions.contains(receiptId)) {
                const auto record = FindPassthroughData(receiptId, productId);
                if (record) {
                    requestId = record->PurchaseRequestId;
                    // The reply's own product id wins; the record's is used only when the reply
                    // has none.
                    if (!productId || productId->empty())
                        productId = record->ProductId;
                }
                TransactionPtr transaction;
                if (CollectionsUtil::GetBool(*merged, "status", false)) {
                    // The receipt id serves as the transaction id, and the receipt data is left
                    // empty.
                    transaction = _transactionFactory->CreateAmazonComplete(
                        productId.value_or(""), receiptId, "", CollectionsUtil::GetString(*merged, "purchase_date"),
                        CollectionsUtil::GetString(*merged, "user_id"), _sandboxMode);
                } else {
                    const int code = CollectionsUtil::GetInt(*merged, "errorCode", 0);
                    // A failed reply without errorCode reads as 0 and so counts as cancelled, as
                    // does UnexpectedException. Code 10008, for example, gives a failed
                    // transaction with PurchaseError.
                    transaction = code == 0 || code == UnexpectedException
                                      ? _transactionFactory->CreateCancelled(productId.value_or(""))
                                      : _transactionFactory->CreateFailed(
                                            productId.value_or(""), TransactionErrorType::PurchaseError,
                                            "OnPurchaseCallback exception occurred: " +
                                                GetNativeLogCodeMessage(
                                                    code, CollectionsUtil::GetString(*merged, "errorMessage")) +
                                                ". error=" + FailureCode(PurchaseFailureString) +
                                                ", category=purchase_exception");
                }
                // Saved before the task completes, so that whoever waits on the purchase continues
                // after the save.
                _transactionFactory->Save(transaction, record, "");
                completed = transaction->State == TransactionState::Completed;
                // The receipt is remembered only if the check returns true and the transaction has
                // a purchase. In other cases the same receipt is processed again when it next
                // arrives.
                if (CheckAndCompletePurchaseTask(transaction) && transaction->Purchase)
                    _completedTransactions.insert(receiptId);
            }
        } catch (const std::exception& failure) {
            Runtime::Console::Warning(std::string("An Amazon purchase reply could not be handled: ") + failure.what());
            // Without a product id there is no key to find the task by, so only the warning
            // remains.
            if (productId)
                FailPurchaseTask(*productId, std::current_exception());
        }
    }
    // Runs for unreadable, repeated and failed replies too, to pair with the start call above.
    TrackPurchaseCallbackEnd(productId, "amazon_store", std::nullopt, requestId, completed);
}

Task<Result<>> AmazonStore::FinishPurchase(TransactionPtr transaction)
{
    // The receipt id is kept in the purchase, so a transaction without one cannot be consumed.
    if (!transaction || !transaction->Purchase)
        return Task<Result<>>::FromResult(Result<>::Error(
            {}, std::string("Unable to Finish Transaction. Preconditions were not met. transactionData.Purchase")));
    const std::string receiptId = transaction->Purchase->TransactionId;
    // Created before the Java call, so that the reply can find the task by its receipt id.
    const TaskCompletionSource<Result<>> source = CreateOrGetFinishTaskForId(receiptId);
    try {
        CallJava("consume",
                 {Core::Json::Serialize(VariantMap{{"receipt_id", receiptId}, {"fulfillment_result", "FULFILLED"}})});
    } catch (const std::exception& failure) {
        CheckAndSetFinishTaskResult(receiptId, Result<>::Error({}, std::string(failure.what())));
    }
    return source.GetTask();
}

void AmazonStore::OnFinishPurchaseCallback(const Reply& reply)
{
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged)
        return;
    const Result<> result =
        CollectionsUtil::GetBool(*merged, "status", false)
            ? Result<>::Success()
            : Result<>::Error({}, GetNativeLogCodeMessage(CollectionsUtil::GetInt(*merged, "errorCode", 0),
                                                          CollectionsUtil::GetString(*merged, "errorMessage")));
    // Success and failure alike are matched by the receipt id in the reply, which lets several
    // finishes be open at the same time.
    CheckAndSetFinishTaskResult(CollectionsUtil::GetString(*merged, "receipt_id"), result);
}

void AmazonStore::OnGetUserDataCallback(const Reply& reply)
{
    if (!_userData)
        return;
    // A copy, because completing the source can run code that starts a new request and replaces
    // _userData.
    const TaskCompletionSource<UserDataResult> source = *_userData;
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged) {
        source.TrySetResult(UserDataResult::Error({}, std::string("UserDataResponse from device was null.")));
        return;
    }
    if (CollectionsUtil::GetBool(*merged, "status", false)) {
        source.TrySetResult(UserDataResult::Success(
            {CollectionsUtil::GetString(*merged, "userId"), CollectionsUtil::GetString(*merged, "marketplace")}));
        return;
    }
    source.TrySetResult(
        UserDataResult::Error({}, GetNativeLogCodeMessage(CollectionsUtil::GetInt(*merged, "errorCode", 0),
                                                          CollectionsUtil::GetString(*merged, "errorMessage"))));
}

std::optional<std::string> AmazonStore::ThreeLetterRegion(const std::string& region)
{
    static const std::map<std::string, std::string, std::less<>> regions{
        {"AE", "ARE"}, {"AT", "AUT"}, {"AU", "AUS"}, {"BE", "BEL"}, {"BR", "BRA"}, {"CA", "CAN"}, {"CH", "CHE"},
        {"CN", "CHN"}, {"DE", "DEU"}, {"DK", "DNK"}, {"ES", "ESP"}, {"FI", "FIN"}, {"FR", "FRA"}, {"GB", "GBR"},
        {"IE", "IRL"}, {"IN", "IND"}, {"IT", "ITA"}, {"JP", "JPN"}, {"KR", "KOR"}, {"MX", "MEX"}, {"NL", "NLD"},
        {"NO", "NOR"}, {"NZ", "NZL"}, {"PL", "POL"}, {"PT", "PRT"}, {"SA", "SAU"}, {"SE", "SWE"}, {"SG", "SGP"},
        {"TR", "TUR"}, {"US", "USA"}, {"ZA", "ZAF"}};
    // Works on an upper-case copy, so "us" and "US" both give "USA".
    std::string upper = region;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto found = regions.find(upper);
    return found == regions.end() ? std::nullopt : std::optional(found->second);
}

Task<VStoreDataResult> AmazonStore::GetVStoreData()
{
    // There is one slot for the source, so a second call during a request gets an error at once
    // and leaves the first undisturbed.
    if (_userData && !_userData->GetTask().IsCompleted())
        return Task<VStoreDataResult>::FromResult(
            VStoreDataResult::Error({}, std::string("GetUserData currently in process.")));
    const TaskCompletionSource<UserDataResult> source;
    _userData = source;
    try {
        CallJava("getUserData");
    } catch (const std::exception& failure) {
        source.TrySetResult(UserDataResult::Error({}, std::string(failure.what())));
    }
    // Runs once the user data is in and starts the second step, the country lookup, with the
    // marketplace as region.
    return source.GetTask().Callback(
        [weak = std::weak_ptr(Self(this))](const Task<UserDataResult>& done) -> Task<VStoreDataResult> {
            const auto self = weak.lock();
            if (!self)
                return Task<VStoreDataResult>::Canceled();
            // A faulted or canceled task has no result to read, so this test has to come before
            // the one on the result.
            if (!done.IsSucceeded())
                return Task<VStoreDataResult>::FromResult(
                    VStoreDataResult::Error({}, std::string("Task faulted or cancelled")));
            if (!done.Result().IsSuccessful())
                return Task<VStoreDataResult>::FromResult(VStoreDataResult::Error(
                    {}, done.Result().ErrorInfo()->Message(),
                    std::static_pointer_cast<const Core::ErrorInfo<>>(done.Result().ErrorInfo())));
            // A marketplace missing from the table gives no region, and the lookup is started all
            // the same.
            return self->CountryOfPurchaseForFirstItem(ThreeLetterRegion(done.Result().SuccessValue().Marketplace));
        });
}

} // namespace Corvane::Payments::IAP

#include "Packages/CorvanePayments/Stores/StoreCommon.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Tasks/RetryHelper.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Runtime/Console.h"

#include <set>

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Result;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
using Runtime::Task;
using Runtime::TaskCompletionSource;

namespace {

PurchaseTrackEvent ProductsEvent(std::string phylum, std::optional<std::string> className,
                                 std::optional<std::string> family = std::nullopt,
                                 std::optional<std::string> genus = std::nullopt)
{
    return CountEvent("count.iap_get_products", {.Kingdom = "get_products",
                                                 .Phylum = std::move(phylum),
                                                 .Class = std::move(className),
                                                 .Family = std::move(family),
                                                 .Genus = std::move(genus)});
}

} // namespace

StoreCommon::StoreCommon(StoreContext context) : _context(std::move(context))
{
    static_cast<void>(Core::Preconditions::NotNull(_context.Repository, "PassthroughDataRepository"));
}

void StoreCommon::Track(const PurchaseTrackEvent& event) const
{
    if (_context.Tracker)
        _context.Tracker->LogEvent(event);
}

void StoreCommon::TrackPurchaseCallbackStart() const
{
    const auto purchaser = Purchaser();
    Track(CountEvent("count.iap_purchase",
                     {.Kingdom = "purchase",
                      .Phylum = "purchase_callback",
                      .Class = "",
                      .Family = "start",
                      .Milestone = purchaser ? std::optional(purchaser->SessionId()) : std::nullopt}));
}

void StoreCommon::TrackPurchaseCallbackEnd(const std::optional<std::string>& productId, std::string storeFamily,
                                           std::optional<std::string> genus,
                                           const std::optional<std::string>& requestId, bool complete) const
{
    CountFields fields{.Kingdom = "purchase",
                       .Phylum = "purchase_callback",
                       .Class = GetSanitizedProductId(productId),
                       .Family = std::move(storeFamily),
                       .Genus = std::move(genus),
                       .Milestone = requestId};
    Track(CountEvent("count.iap_purchase", fields));
    if (!complete)
        return;
    const auto purchaser = Purchaser();
    fields.Family = "complete";
    fields.Genus = purchaser ? std::optional(purchaser->SessionId()) : std::nullopt;
    Track(CountEvent("count.iap_purchase", fields));
}

void StoreCommon::ReclaimAndReport(std::optional<std::string> receipt,
                                   std::optional<std::vector<VariantMap>> receiptsData, int maxRetries)
{
    const RetryPolicy& policy = Settings().Values().Transaction;
    const auto retrier = New<Core::RetryHelper<RestorePurchasesResult>>(
        [service = _context.Service, receipt, receiptsData] { return service->Reclaim(receipt, receiptsData); },
        maxRetries, policy.InitialDelay, policy.Multiplier, policy.MaxDelay, nullptr,
        Settings().Values().ThreadDispatcher);
    retrier->RunTask().Callback([purchaser = _context.Purchaser, retrier](const Task<RestorePurchasesResult>& done) {
        const auto owner = purchaser.lock();
        if (!owner)
            return;
        if (!done.IsSucceeded() || !done.Result().IsSuccessful()) {
            owner->OnPurchaseRestoredEvent(false, std::nullopt);
            return;
        }
        std::vector<PurchaseRestored> restored;
        for (const RestoredPurchase& purchase : done.Result().SuccessValue().Purchases)
            restored.push_back({purchase.ProductId, purchase.Type, purchase.TransactionId});
        owner->OnPurchaseRestoredEvent(true, std::move(restored));
    });
}

Task<VStoreDataResult>
StoreCommon::CountryOfPurchaseForFirstItem(std::optional<std::string> preferredCountry,
                                           std::function<std::optional<std::string>()> storeCountry)
{
    const auto purchaser = Purchaser();
    if (!purchaser)
        return Task<VStoreDataResult>::FromResult(VStoreDataResult::Error({}, std::string("The purchaser is gone")));
    const auto ask = [service = _context.Service, preferredCountry,
                      storeCountry](const std::weak_ptr<InAppPurchaserBase>& weak) -> Task<VStoreDataResult> {
        const auto owner = weak.lock();
        if (!owner || owner->ItemsStatus() != PurchasableItemsStatus::Successful)
            return Task<VStoreDataResult>::FromResult(
                VStoreDataResult::Error({}, std::string("FetchProducts unsuccessful. Unable to get currency.")));
        if (owner->PurchasableItems().empty())
            return Task<VStoreDataResult>::FromResult(
                VStoreDataResult::Error({}, std::string("Catalog is empty. Unable to get currency.")));
        const std::string currency = owner->PurchasableItems().front().Currency.value_or("");
        if (storeCountry) {
            if (currency.empty())
                return Task<VStoreDataResult>::FromResult(
                    VStoreDataResult::Error({}, std::string("Currency is invalid")));
            if (auto country = storeCountry())
                return Task<VStoreDataResult>::FromResult(
                    VStoreDataResult::Success({"", std::move(country), currency}));
        }
        return service->GetCountryOfPurchase(currency, preferredCountry)
            .Callback([](const Task<VStoreDataResult>& answer) {
                return answer.IsSucceeded() ? answer.Result()
                                            : VStoreDataResult::Error({}, std::string("Task faulted or cancelled."));
            });
    };
    if (purchaser->ItemsStatus() == PurchasableItemsStatus::Successful)
        return ask(purchaser);
    return purchaser->FetchProducts().Callback([ask, weak = std::weak_ptr(purchaser)] { return ask(weak); });
}

Task<InAppPurchaseServiceResult> StoreCommon::InitializePurchase(std::shared_ptr<PurchaseRequest> request)
{
    std::optional<std::string> locale;
    std::optional<std::string> currency;
    std::optional<std::string> country;
    const auto purchaser = Purchaser();
    if (!Settings().IsActiveStoreMobile() && purchaser) {
        locale = purchaser->WebLocale;
        currency = purchaser->WebCurrency;
        country = purchaser->WebCountry;
    }
    return _context.Service->InitializePurchase(std::move(request), locale, currency, country, std::nullopt,
                                                std::nullopt, std::nullopt);
}

Task<GetUnconsumedProductsResult> StoreCommon::GetUnconsumedProducts()
{
    return Task<GetUnconsumedProductsResult>::FromResult(
        GetUnconsumedProductsResult::Error({}, "Operation not available for this store."));
}

Task<VStoreDataResult> StoreCommon::GetVStoreData()
{
    return Task<VStoreDataResult>::FromResult(
        VStoreDataResult::Error({}, "Corvane Store is currently only supported by Google Play, Amazon, and Apple."));
}

std::string StoreCommon::GetMessageForNativeLogCode(int) const
{
    return {};
}

void StoreCommon::OnNativeLogCallback(const Reply& reply)
{
    const auto merged = GetMergedDataErrorDictionary(&reply);
    if (!merged || CollectionsUtil::GetInt(*merged, "logCode", 0) == 0)
        return;
    // The plug-in's own diagnostics; they change nothing here.
    static_cast<void>(CollectionsUtil::GetString(*merged, "logMessage"));
    static_cast<void>(CollectionsUtil::GetString(*merged, "logTag", "UndefinedTag"));
    static_cast<void>(CollectionsUtil::GetInt(*merged, "logLevel", 0));
}

std::string StoreCommon::GetCallbacksInString()
{
    if (!_pluginBridgeCallbacks.empty())
        return _pluginBridgeCallbacks;
    using Handler = void (StoreCommon::*)(const Reply&);
    static constexpr Handler handlers[]{
        &StoreCommon::OnInitializationCallback, &StoreCommon::OnGetProductsCallback,
        &StoreCommon::OnPurchaseCallback,       &StoreCommon::OnRestorePurchaseCallback,
        &StoreCommon::OnFinishPurchaseCallback, &StoreCommon::OnNativeLogCallback,
        &StoreCommon::OnGetUserDataCallback,    &StoreCommon::OnGetUnconsumedProductsCallback,
    };
    std::string ids;
    for (const Handler handler : handlers) {
        const auto id = Core::PluginCallbackBridge::RegisterPluginCallback(
            [weak = std::weak_ptr(Self(this)), handler](const Reply& reply) {
                const auto self = weak.lock();
                if (!self)
                    return;
                try {
                    (self.get()->*handler)(reply);
                } catch (const std::exception& failure) {
                    // A reply that cannot be handled is dropped; the adapters keep their queues moving themselves.
                    Runtime::Console::Warning(std::string("A store reply was dropped: ") + failure.what());
                }
            },
            true);
        ids += (ids.empty() ? "" : "|") + id.value_or("");
    }
    _pluginBridgeCallbacks = ids;
    return _pluginBridgeCallbacks;
}

void StoreCommon::UnregisterCallbacks()
{
    if (_pluginBridgeCallbacks.empty())
        return;
    std::string_view rest = _pluginBridgeCallbacks;
    for (;;) {
        const auto bar = rest.find('|');
        Core::PluginCallbackBridge::UnregisterCallback(std::string(rest.substr(0, bar)));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    _pluginBridgeCallbacks.clear();
}

std::optional<VariantMap> StoreCommon::GetMergedDataErrorDictionary(const Reply* reply)
{
    if (!Core::Preconditions::NotNull(reply, "response"))
        return std::nullopt;
    const std::string* dataText = reply->DataAsString();
    if (!dataText)
        return std::nullopt;
    Variant data = Core::Json::Deserialize(*dataText);
    VariantMap* merged = data.AsDictionary();
    if (!merged)
        return std::nullopt;
    if (const std::string* errorText = reply->ErrorAsString()) {
        const Variant error = Core::Json::Deserialize(*errorText);
        if (const VariantMap* members = error.AsDictionary())
            for (const auto& [key, value] : *members)
                if (!merged->Contains(key))
                    merged->Set(key, value);
    }
    return std::move(*merged);
}

std::string StoreCommon::GetMergedDataErrorDictionaryAsString(const Reply* reply)
{
    const auto merged = GetMergedDataErrorDictionary(reply);
    return merged ? Core::Json::Serialize(*merged) : std::string();
}

std::pair<TaskCompletionSource<Result<>>, bool>
StoreCommon::CreateOrGetPurchaseTaskForProductId(const std::string& productId)
{
    if (const auto found = _currentPurchases.find(productId); found != _currentPurchases.end())
        return {found->second, false};
    const TaskCompletionSource<Result<>> source;
    _currentPurchases.emplace(productId, source);
    return {source, true};
}

std::optional<TaskCompletionSource<Result<>>>
StoreCommon::GetPurchaseCompletionSourceForProductId(const std::string& productId)
{
    const auto found = _currentPurchases.find(productId);
    return found == _currentPurchases.end() ? std::nullopt : std::optional(found->second);
}

bool StoreCommon::CheckAndCompletePurchaseTask(const TransactionPtr& transaction)
{
    if (!transaction || transaction->ProductId.empty())
        return false;
    switch (transaction->State) {
    case TransactionState::Failed:
    case TransactionState::Pending:
    case TransactionState::Cancelled:
    case TransactionState::Completed: break;
    default: return false;
    }
    const auto found = _currentPurchases.find(transaction->ProductId);
    if (found == _currentPurchases.end())
        return false;
    const TaskCompletionSource<Result<>> source = found->second;
    _currentPurchases.erase(found);
    source.TrySetResult(Result<>::Success());
    return true;
}

void StoreCommon::FailPurchaseTask(const std::string& productId, const std::exception_ptr& error)
{
    const auto found = _currentPurchases.find(productId);
    if (found == _currentPurchases.end())
        return;
    const TaskCompletionSource<Result<>> source = found->second;
    _currentPurchases.erase(found);
    FinalizeTaskWithException(source, error);
}

TaskCompletionSource<Result<>> StoreCommon::CreateOrGetFinishTaskForId(const std::string& id)
{
    if (const auto found = _currentFinishes.find(id); found != _currentFinishes.end())
        return found->second;
    const TaskCompletionSource<Result<>> source;
    _currentFinishes.emplace(id, source);
    return source;
}

std::optional<TaskCompletionSource<Result<>>> StoreCommon::GetFinishCompletionSourceForId(const std::string& id)
{
    const auto found = _currentFinishes.find(id);
    return found == _currentFinishes.end() ? std::nullopt : std::optional(found->second);
}

bool StoreCommon::CheckAndSetFinishTaskResult(const std::string& id, const Result<>& result)
{
    if (id.empty())
        return false;
    if (const auto found = _currentFinishes.find(id); found != _currentFinishes.end()) {
        const TaskCompletionSource<Result<>> source = found->second;
        _currentFinishes.erase(found);
        source.TrySetResult(result);
    }
    return true;
}

void StoreCommon::FinalizeTaskWithException(const std::optional<TaskCompletionSource<Result<>>>& source,
                                            const std::exception_ptr& error)
{
    if (!source || source->GetTask().IsCompleted())
        return;
    source->TrySetResult(Result<>::Error({}, ExceptionMessage(error), nullptr, error));
}

std::optional<PassthroughData> StoreCommon::FindPassthroughData(const std::string& transactionId,
                                                                const std::optional<std::string>& productId)
{
    if (!_context.Repository)
        return std::nullopt;
    std::optional<PassthroughData> record;
    if (!transactionId.empty())
        record = _context.Repository->FindByTransactionId(transactionId);
    if (record)
        return record;
    for (const PassthroughData& candidate :
         _context.Repository->SelectMany([&](const PassthroughData& data, const std::optional<std::string>& bound) {
             return !bound && std::optional(data.ProductId) == productId;
         }))
        if (!record || candidate.StartTime > record->StartTime)
            record = candidate;
    if (record && !transactionId.empty())
        _context.Repository->Associate(record->PurchaseRequestId, transactionId);
    return record;
}

Result<std::vector<VariantMap>, Core::ErrorCode>
StoreCommon::FetchProductResultToProductsList(const std::optional<VariantMap>& response, std::string_view productsKey)
{
    using ListResult = Result<std::vector<VariantMap>, Core::ErrorCode>;
    const VariantList* list = response ? CollectionsUtil::GetList(*response, productsKey) : nullptr;
    if (!list || !std::ranges::all_of(*list, [](const Variant& element) { return element.AsDictionary() != nullptr; }))
        return ListResult::Error({}, "Unable to parse FetchProduct result to List of Products");
    std::vector<VariantMap> products;
    for (const Variant& element : *list)
        products.push_back(*element.AsDictionary());
    return ListResult::Success(std::move(products));
}

std::string StoreCommon::GetNativeLogCodeMessage(int nativeCode, const std::string& nativeMessage) const
{
    std::string text = GetMessageForNativeLogCode(nativeCode) + " ResponseCode=" + std::to_string(nativeCode);
    if (!nativeMessage.empty())
        text += " NativeMessage=" + nativeMessage;
    return text;
}

std::vector<CatalogProduct> StoreCommon::FallbackCatalog() const
{
    std::vector<CatalogProduct> products;
    if (const auto purchaser = Purchaser())
        for (const PurchasableItem& item : purchaser->PurchasableItems())
            if (item.CatalogInfo)
                products.push_back(*item.CatalogInfo);
    return products;
}

Task<FetchProductsResult> StoreCommon::FetchProducts()
{
    if (_fetchProductsTask && !_fetchProductsTask.IsCompleted())
        return _fetchProductsTask;
    Task<FetchCatalogProductsResult> catalog;
    try {
        catalog = _context.CatalogService->FetchProducts();
    } catch (...) {
        catalog = Task<FetchCatalogProductsResult>::FromException(std::current_exception());
    }
    _fetchProductsTask = catalog.Callback(
        [weak = std::weak_ptr(Self(this))](const Task<FetchCatalogProductsResult>& done) -> Task<FetchProductsResult> {
            const auto self = weak.lock();
            if (!self)
                return Task<FetchProductsResult>::Canceled();
            try {
                std::optional<std::vector<CatalogProduct>> products;
                if (done.IsFaulted()) {
                    self->Track(ProductsEvent("failed", "catalog_products_exception", ExceptionMessage(done.Error())));
                    products = self->FallbackCatalog();
                } else if (done.IsCanceled()) {
                    self->Track(ProductsEvent("failed", "catalog_products_canceled"));
                    products = self->FallbackCatalog();
                } else if (done.Result().IsSuccessful()) {
                    products = done.Result().SuccessValue().Products;
                } else {
                    self->Track(ProductsEvent("failed", "catalog_products_not_found",
                                              Runtime::EnumName(done.Result().ErrorValue())));
                    products = self->FallbackCatalog();
                }
                return self->FetchFromStore(std::move(products));
            } catch (...) {
                return Task<FetchProductsResult>::FromResult(FetchProductsResult::Error(
                    FetchProductsError::FetchCatalogFailed, ExceptionMessage(std::current_exception()), nullptr,
                    std::current_exception()));
            }
        });
    return _fetchProductsTask;
}

Task<FetchProductsResult> StoreCommon::FetchFromStore(std::optional<std::vector<CatalogProduct>> catalog)
{
    if (!catalog)
        return Task<FetchProductsResult>::FromResult(
            FetchProductsResult::Error(FetchProductsError::FetchCatalogFailed, "Catalog products is null"));
    std::vector<std::optional<std::string>> ids;
    for (const CatalogProduct& product : *catalog)
        ids.push_back(product.ProductId);
    const RetryPolicy& policy = Settings().Values().StoreCatalog;
    const auto retrier = New<Core::RetryHelper<FetchStoreProductsResult>>(
        [weak = std::weak_ptr(Self(this)), ids]() -> Task<FetchStoreProductsResult> {
            const auto self = weak.lock();
            if (!self)
                return Task<FetchStoreProductsResult>::Canceled();
            return self->FetchStoreProducts(ids);
        },
        policy.MaxRetries, policy.InitialDelay, policy.Multiplier, policy.MaxDelay, nullptr,
        Settings().Values().ThreadDispatcher);
    return retrier->RunTask().Callback([weak = std::weak_ptr(Self(this)), catalog = std::move(*catalog),
                                        retrier](const Task<FetchStoreProductsResult>& done) -> FetchProductsResult {
        const auto self = weak.lock();
        if (!self)
            return FetchProductsResult::Error(FetchProductsError::NotInitialized, "The store is gone");
        std::map<std::string, StoreProduct> found;
        PurchasableItemsStatus status = PurchasableItemsStatus::StoreProductsNotFetched;
        if (done.IsFaulted()) {
            self->Track(ProductsEvent("failed", "store_products_exception", ExceptionMessage(done.Error())));
        } else if (done.IsCanceled()) {
            self->Track(ProductsEvent("failed", "store_products_canceled"));
        } else if (done.Result().IsSuccessful()) {
            for (const StoreProduct& product : done.Result().SuccessValue().Valid)
                if (product.IsValid())
                    found.try_emplace(*product.ProductId, product);
            status = PurchasableItemsStatus::Successful;
        } else {
            self->Track(ProductsEvent("failed", "store_products_not_found",
                                      Runtime::EnumName(done.Result().ErrorValue()),
                                      done.Result().ErrorInfo()->Message()));
        }
        FetchProductsSuccess success;
        success.Status = status;
        int foundCount = 0;
        int withStoreData = 0;
        const auto purchaser = self->Purchaser();
        for (const CatalogProduct& product : catalog) {
            std::optional<StoreProduct> store;
            const std::string id = product.ProductId.value_or("");
            if (const auto match = found.find(id); match != found.end()) {
                store = match->second;
                ++foundCount;
            } else {
                success.InvalidProductIds.push_back(id);
                if (purchaser)
                    if (const auto known = purchaser->PurchasableItemsByProductId().find(id);
                        known != purchaser->PurchasableItemsByProductId().end())
                        store = known->second.StoreInfo;
            }
            if (store)
                ++withStoreData;
            success.PurchasableItems.emplace_back(product, store);
        }
        self->Track(ProductsEvent("succeed", std::to_string(catalog.size()), std::to_string(foundCount),
                                  std::to_string(withStoreData)));
        return FetchProductsResult::Success(std::move(success));
    });
}

} // namespace Corvane::Payments::IAP

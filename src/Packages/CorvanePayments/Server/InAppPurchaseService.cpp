#include "Packages/CorvanePayments/Server/InAppPurchaseService.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Packages/CorvaneServices/Common/PercentEncoding.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Common/ServicesSettings.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Result;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
using Core::WebMethod;
using Runtime::Task;
using Services::ServiceJsonResult;
using Services::ServiceTextResult;

namespace {

/// One path segment or one query value, whatever it holds.
std::string Encoded(std::string_view value)
{
    return Services::PercentEncode(value, "-._~");
}

int StatusOf(const ServiceJsonResult& result)
{
    return result.Response() ? result.Response()->Status() : 0;
}

int StatusOf(const ServiceTextResult& result)
{
    return result.Response() ? result.Response()->Status() : 0;
}

VariantList Texts(const std::vector<std::string>& texts)
{
    VariantList list;
    for (const std::string& text : texts)
        list.emplace_back(text);
    return list;
}

/// A refusal before any request, with the exception that names its cause.
template <class R> R Refusal(std::string message, std::string exception)
{
    return R::Error({}, std::move(message), nullptr,
                    std::make_exception_ptr(Runtime::InvalidOperationException(std::move(exception))));
}

/// The service client's error, passed on inside the answer's own.
template <class R> R Forwarded(const Core::ErrorInfoPtr& error)
{
    return R::Error({}, error ? error->Message() : std::string(), error);
}

} // namespace

InAppPurchaseService::InAppPurchaseService(std::shared_ptr<Services::ServiceClientBase> serviceClient,
                                           std::shared_ptr<const InAppPurchaseSettings> settings,
                                           std::shared_ptr<Core::DeviceInfoBase> deviceInfo) :
    _serviceClient(std::move(serviceClient)), _settings(std::move(settings)), _deviceInfo(std::move(deviceInfo))
{
    const auto& values = _settings->Values();
    if (values.Environment == Environment::Local && !values.LocalEnvironmentIp.empty() && _serviceClient &&
        _serviceClient->Settings()) {
        Services::ServicesSettings::Builder builder(*_serviceClient->Settings());
        builder.CorvaneServiceUrl = values.LocalEnvironmentIp;
        builder.AllowCustomServiceUrl = true;
        _overrideSettings = builder.Build();
    }
}

std::string InAppPurchaseService::ServiceName(Environment environment, int devSlice)
{
    switch (environment) {
    case Environment::Production:
    case Environment::Local: return "iap";
    case Environment::Staging: return "iap-staging";
    case Environment::Staging2: return "iap-staging-2";
    case Environment::Smoke: return "iap-smoke";
    case Environment::Dev: return devSlice == 1 ? "iap-dev" : "iap-dev-" + std::to_string(devSlice);
    default:
        return "iap-smoke-" +
               std::to_string(Runtime::ToUnderlying(environment) - Runtime::ToUnderlying(Environment::Smoke) + 1);
    }
}

std::string InAppPurchaseService::WebPurchaseURL() const
{
    const auto settings = _serviceClient ? _serviceClient->Settings() : nullptr;
    return (settings ? settings->CorvaneServiceUrl() : std::string()) +
           ServiceName(_settings->Values().Environment, _settings->Values().DevEnvironmentSlice) + "/v3/purchases";
}

const VariantMap& InAppPurchaseService::DeviceRecord()
{
    if (!_deviceRecord) {
        VariantMap record;
        if (_deviceInfo) {
            std::string manufacturer = _deviceInfo->Manufacturer();
            for (char& c : manufacturer)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto platform = _deviceInfo->Platform();
            record.Set("device_id", _deviceInfo->DeviceUniqueIdentifier());
            record.Set("os",
                       platform == Core::DevicePlatform::Amazon ? std::string("android") : Runtime::EnumName(platform));
            record.Set("os_version", _deviceInfo->OperatingSystem());
            record.Set("form_factor", Runtime::EnumName(_deviceInfo->FormFactor()));
            record.Set("manufacturer", manufacturer);
            record.Set("model", _deviceInfo->DeviceModel());
        }
        record.Set("game_version", _settings->Values().GameVersion.value_or(""));
        record.Set("sdk_version", std::string(SdkVersion));
        record.Set("store", _settings->ActiveStoreName());
        _deviceRecord = std::move(record);
    }
    return *_deviceRecord;
}

Task<ServiceJsonResult> InAppPurchaseService::Request(const std::string& path, WebMethod method,
                                                      std::optional<VariantMap> parameters)
{
    if (!_headers) {
        _headers.emplace();
        _headers->Set("IAP-User-Agent", std::string(IapUserAgent));
    }
    const std::string uri =
        ServiceName(_settings->Values().Environment, _settings->Values().DevEnvironmentSlice) + path;
    return _serviceClient->RequestJson(uri, method,
                                       {std::move(parameters), std::nullopt, nullptr, _overrideSettings, _headers});
}

InAppPurchaseService::ResultTask InAppPurchaseService::Forward(const std::string& path, WebMethod method,
                                                               std::optional<VariantMap> parameters)
{
    return Request(path, method, std::move(parameters)).Callback([](const Task<ServiceJsonResult>& done) {
        if (!done.IsSucceeded())
            return InAppPurchaseServiceResult::Error({}, std::string("Task faulted or was cancelled"));
        const ServiceJsonResult& result = done.Result();
        if (!result.IsSuccessful())
            return Forwarded<InAppPurchaseServiceResult>(result.ErrorInfo());
        return InAppPurchaseServiceResult::Success({result.ResponseValue()});
    });
}

VariantMap InAppPurchaseService::CustomAttributes(const std::string& requestId,
                                                  const std::optional<PurchasableItem>& item,
                                                  const VariantMap& metadata) const
{
    VariantMap attributes{{"iap_client_request_id", requestId}};
    if (item) {
        if (item->StoreInfo)
            attributes.Set("iap_client_store_product", item->StoreInfo->ToDictionary());
        else
            attributes.Set("iap_client_purchasable_item", item->ToDictionary());
    }
    for (const auto& [key, value] : metadata)
        if (!attributes.Contains(key))
            attributes.Set(key, value);
    return attributes;
}

InAppPurchaseService::ResultTask
InAppPurchaseService::InitializePurchase(std::shared_ptr<PurchaseRequest> request, std::optional<std::string> locale,
                                         std::optional<std::string> currency, std::optional<std::string> country,
                                         std::optional<std::set<std::string>> vendors,
                                         std::optional<std::string> language, std::optional<std::string> token)
{
    if (!request)
        return ResultTask::FromResult(InAppPurchaseServiceResult::Error(
            {}, std::string("Unable to complete Initialize Purchase because PurchaseRequest is null")));
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return ResultTask::FromResult(
            InAppPurchaseServiceResult::Error({}, std::string("No session is available to screen the user for risk.")));
    VariantList vendorList;
    if (vendors)
        for (const std::string& vendor : *vendors)
            vendorList.emplace_back(vendor);
    VariantMap body{
        {"store", _settings->ActiveStoreName()},
        {"product_id", request->ProductId},
        {"request_id", request->RequestId},
        {"request_date", FormatDateTime(request->StartTime)},
        {"custom_attributes", CustomAttributes(request->RequestId, request->Item, request->ReadOnlyMetadata)},
        {"client_id", _deviceInfo ? _deviceInfo->ClientId().Value() : 0},
        {"vendors", vendors ? Variant(std::move(vendorList)) : Variant()},
        {"language", language ? Variant(*language) : Variant()},
        {"token", token ? Variant(*token) : Variant()}};
    if (locale && !locale->empty())
        body.Set("locale", *locale);
    if (currency && !currency->empty())
        body.Set("localized_currency", *currency);
    if (country && !country->empty())
        body.Set("country_of_purchase", *country);
    return Forward("/v3/transactions/initialize", WebMethod::Post, std::move(body));
}

InAppPurchaseService::ResultTask InAppPurchaseService::FetchProducts(std::vector<std::string> productIds,
                                                                     std::optional<std::string> currency,
                                                                     std::optional<std::string> locale)
{
    VariantMap body{{"product_ids", Texts(productIds)},
                    {"locale", locale.value_or("en_US")},
                    {"currency", currency.value_or("USD")},
                    {"device", DeviceRecord()}};
    if (_settings->Values().GameSkuLabel && !_settings->Values().GameSkuLabel->empty())
        body.Set("game_sku", _settings->GameSku());
    return _serviceClient->WaitForReady().Callback(
        [self = Self(this), body = std::move(body)] { return self->Forward("/v3/products", WebMethod::Post, body); });
}

Task<FetchCatalogProductsResult> InAppPurchaseService::FetchCatalogProducts(std::vector<StoreProduct> storeProducts)
{
    VariantList products;
    for (const StoreProduct& product : storeProducts)
        products.emplace_back(VariantMap{{"name", product.Name.value_or("")},
                                         {"description", product.Description.value_or("")},
                                         {"display_price", product.DisplayPrice.value_or("")},
                                         {"price_amount", product.PriceAmount.ToDouble()},
                                         {"currency", product.Currency},
                                         {"product_id", product.ProductId.value_or("")}});
    return Request("/v3/products/" + Encoded(_settings->ActiveStoreName()), WebMethod::Post,
                   VariantMap{{"store_products", std::move(products)}})
        .Callback([](const Task<ServiceJsonResult>& done) {
            if (!done.IsSucceeded())
                return FetchCatalogProductsResult::Error(FetchCatalogProductsError::RequestFailed,
                                                         "Request faulted/canceled");
            if (!done.Result().IsSuccessful())
                return FetchCatalogProductsResult::Error(FetchCatalogProductsError::RequestFailed, "Request failed");
            CatalogProducts catalog{{}, Runtime::DateTime::UtcNow()};
            if (const VariantList* list = CollectionsUtil::GetList(done.Result().ResponseValue(), "catalog"))
                for (const Variant& entry : *list)
                    if (const VariantMap* fields = entry.AsDictionary()) {
                        try {
                            CatalogProduct product = CatalogProduct::FromDictionary(*fields);
                            if (product.IsValid())
                                catalog.Products.push_back(std::move(product));
                        } catch (const std::exception&) {
                        }
                    }
            return FetchCatalogProductsResult::Success(std::move(catalog));
        });
}

VariantMap InAppPurchaseService::TransactionArguments(const TransactionData& transaction,
                                                      const std::optional<PassthroughData>& record)
{
    VariantMap body{{"game_sku", _settings->GameSku()},
                    {"product_id", transaction.ProductId},
                    {"device", DeviceRecord()},
                    {"client_id", _deviceInfo ? _deviceInfo->ClientId().Value() : 0}};
    if (transaction.Purchase) {
        body.Set("transaction_identifier", transaction.Purchase->TransactionId);
        body.Set("receipt_data", transaction.Purchase->ReceiptData);
        body.Set("transaction_date", transaction.Purchase->Date);
    }
    if (transaction.Failed) {
        body.Set("error_code", Runtime::EnumName(transaction.Failed->Error));
        body.Set("error_message", transaction.Failed->ErrorMessage);
    }
    if (record) {
        body.Set("request_id", record->PurchaseRequestId);
        if (!_settings->SendMetadataOnlyInInitialize())
            body.Set("metadata", CustomAttributes(record->PurchaseRequestId, record->Item, record->Metadata));
        if (record->Item) {
            body.Set("game_sku_id", record->Item->GameSkuId);
            body.Set("localized_amount", record->Item->PriceAmount.ToDouble());
            body.Set("localized_currency", record->Item->Currency.value_or(""));
        }
    }
    if (transaction.Purchase) {
        if (const auto& googlePlay = transaction.Purchase->GooglePlay)
            body.Set("receipt_signature", googlePlay->Signature);
        if (const auto& amazon = transaction.Purchase->Amazon) {
            body.Set("receipt_user_id", amazon->UserId);
            body.Set("sandbox", amazon->Sandbox);
        }
        if (const auto& simulator = transaction.Purchase->Simulator)
            body.Set("delayed_until", FormatDateTime(simulator->DelayedUntil));
    }
    return body;
}

Task<CreateTransactionResult>
InAppPurchaseService::CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                        std::optional<PassthroughData> record)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return Task<CreateTransactionResult>::FromResult(
            CreateTransactionResult::Error(CreateTransactionError::NoUserAuth, "No user authentication"));
    if (!Core::Preconditions::True(transaction && transaction->Purchase, "transactionData.Purchase"))
        return Task<CreateTransactionResult>::FromResult(
            CreateTransactionResult::Error(CreateTransactionError::InvalidTransaction, "No purchase to validate"));
    return Request("/v3/transactions", WebMethod::Post, TransactionArguments(*transaction, record))
        .Callback([](const Task<ServiceJsonResult>& done) {
            if (!done.IsSucceeded() || !done.Result().Response())
                return CreateTransactionResult::Error(CreateTransactionError::NetworkFailure, "No answer");
            const ServiceJsonResult& result = done.Result();
            const int status = StatusOf(result);
            if (status == 1 || status == 202 || status == 428 || status == 500)
                return CreateTransactionResult::Error(static_cast<CreateTransactionError>(status));
            if (status != 200)
                return CreateTransactionResult::Error(CreateTransactionError::NetworkFailure);
            const VariantMap* answer = CollectionsUtil::GetDictionary(result.ResponseValue(), "transaction");
            const auto id = answer ? CollectionsUtil::FindString(*answer, "transaction_identifier") : std::nullopt;
            if (!id)
                return CreateTransactionResult::Error(CreateTransactionError::InvalidTransaction,
                                                      "The answer names no transaction");
            CreatedTransaction created{*id, "", std::nullopt, {}};
            const VariantMap product = CollectionsUtil::GetDictionaryOrDefault(result.ResponseValue(), "product");
            if (const auto custom = CollectionsUtil::FindString(*answer, "customAttributes")) {
                const Variant parsed = Core::Json::Deserialize(*custom);
                VariantMap attributes = parsed.AsDictionary() ? *parsed.AsDictionary() : VariantMap();
                created.PurchaseRequestId = CollectionsUtil::GetString(attributes, "iap_client_request_id");
                attributes.Remove("iap_client_request_id");
                if (const VariantMap* item =
                        CollectionsUtil::GetDictionary(attributes, "iap_client_purchasable_item")) {
                    created.Item = PurchasableItem::FromDictionary(item);
                    attributes.Remove("iap_client_purchasable_item");
                } else if (const VariantMap* store =
                               CollectionsUtil::GetDictionary(attributes, "iap_client_store_product")) {
                    created.Item =
                        PurchasableItem(CatalogProduct::FromDictionary(product), StoreProduct::FromDictionary(*store));
                    attributes.Remove("iap_client_store_product");
                } else {
                    created.Item = PurchasableItem(CatalogProduct::FromDictionary(product), std::nullopt);
                }
                created.Metadata = std::move(attributes);
            }
            return CreateTransactionResult::Success(std::move(created));
        });
}

InAppPurchaseService::ResultTask
InAppPurchaseService::FailedTransaction(std::shared_ptr<const TransactionData> transaction,
                                        std::optional<PassthroughData> record)
{
    Core::MultiPreconditions checks;
    checks.NotNull(transaction, "transactionData");
    checks.True(transaction && transaction->State == TransactionState::Failed, "transactionData.State == Failed");
    if (!checks.IsSuccessful())
        return ResultTask::FromResult(InAppPurchaseServiceResult::Error({}, checks.ErrorMessage()));
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return ResultTask::FromResult(
            InAppPurchaseServiceResult::Error({}, std::string("No session is available to fail the transaction.")));
    return Forward("/v3/failed_transactions", WebMethod::Post, TransactionArguments(*transaction, record));
}

InAppPurchaseService::ResultTask
InAppPurchaseService::FetchTransactionHistory(int page, int perPage, TransactionStatus status, std::string gameSku)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return ResultTask::FromResult(InAppPurchaseServiceResult::Error(
            {}, std::string("No session is available with a user to get transaction history for.")));
    std::string path = "/v3/transactions?page=" + std::to_string(std::max(page, 1)) +
                       "&per_page=" + std::to_string(perPage >= 0 && perPage <= 99 ? perPage : 100) +
                       "&status=" + Encoded(Runtime::EnumName(status));
    if (!gameSku.empty())
        path += "&gameSku=" + Encoded(gameSku);
    return Forward(path, WebMethod::Get, std::nullopt);
}

Task<FetchUnconsumedResult> InAppPurchaseService::FetchUnconsumed(std::optional<std::string> token)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return Task<FetchUnconsumedResult>::FromResult(
            FetchUnconsumedResult::Error(FetchUnconsumedError::NoUserAuth, "No user authentication"));
    std::string path = "/v3/transactions/unconsumed?store=" + Encoded(_settings->ActiveStoreName());
    if (token && !token->empty())
        path += "&token=" + Encoded(*token);
    const std::string storeName = _settings->ActiveStoreName();
    return Request(path, WebMethod::Get).Callback([storeName](const Task<ServiceJsonResult>& done) {
        if (!done.IsSucceeded())
            return FetchUnconsumedResult::Error(FetchUnconsumedError::RequestFailed,
                                                "FetchUnconsumed Task Unsuccessful");
        const ServiceJsonResult& result = done.Result();
        if (StatusOf(result) == 403)
            return FetchUnconsumedResult::Error(FetchUnconsumedError::UnsupportedStore,
                                                "FetchUnconsumed Unsupported Store - " + storeName);
        if (!result.IsSuccessful())
            return FetchUnconsumedResult::Error(FetchUnconsumedError::RequestFailed,
                                                "FetchUnconsumed Task Unsuccessful",
                                                std::static_pointer_cast<const Core::ErrorInfo<>>(result.ErrorInfo()));
        if (!result.Response())
            return FetchUnconsumedResult::Error(FetchUnconsumedError::EmptyResponse, "FetchUnconsumed Empty Response");
        const VariantList* transactions = CollectionsUtil::GetList(result.ResponseValue(), "transactions");
        if (!transactions)
            return FetchUnconsumedResult::Error(FetchUnconsumedError::EmptyResponse,
                                                "FetchUnconsumed Response missing transactions");
        UnconsumedTransactions unconsumed;
        for (const Variant& entry : *transactions) {
            const VariantMap* fields = entry.AsDictionary();
            if (!fields)
                continue;
            const auto text = [&](const char* key) { return CollectionsUtil::GetString(*fields, key); };
            if (text("transaction_id").empty() || text("transaction_date").empty() ||
                text("purchase_request_id").empty() || text("purchase_request_date").empty() ||
                text("product_id").empty())
                continue;
            unconsumed.Transactions.push_back(
                {text("transaction_id"), text("transaction_date"), text("receipt_data"), text("purchase_request_id"),
                 Runtime::DateTime::TryParse(text("purchase_request_date")).value_or(Runtime::DateTime::MinValue()),
                 text("product_id"), CollectionsUtil::GetDictionaryOrDefault(*fields, "custom_attributes")});
        }
        return FetchUnconsumedResult::Success(std::move(unconsumed));
    });
}

Task<ConsumeResult> InAppPurchaseService::Consume(std::string transactionId, bool includeStoreInRequest)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return Task<ConsumeResult>::FromResult(ConsumeResult::Failed);
    const std::string store = includeStoreInRequest ? "/" + Encoded(_settings->ActiveStoreName()) : std::string();
    return Request("/v3/transactions/unconsumed" + store + "/" + Encoded(transactionId) + "/consume", WebMethod::Post,
                   VariantMap())
        .Callback([](const Task<ServiceJsonResult>& done) {
            if (!done.IsSucceeded() || !done.Result().Response())
                return ConsumeResult::Failed;
            const int status = StatusOf(done.Result());
            for (const ConsumeResult known : Runtime::EnumValues<ConsumeResult>())
                if (Runtime::ToUnderlying(known) == status)
                    return known;
            return ConsumeResult::Failed;
        });
}

Task<Result<>> InAppPurchaseService::HandleSubscriptionReclaim(const Task<ServiceTextResult>& answer)
{
    const std::string prefix = "InAppPurchaseService.HandleSubscriptionReclaimTask:: ";
    if (answer.IsFaulted())
        return Task<Result<>>::FromResult(Result<>::Error({}, prefix + "Task is faulted.", nullptr, answer.Error()));
    if (answer.IsCanceled())
        return Task<Result<>>::FromResult(Result<>::Error({}, prefix + "Task is cancelled."));
    const ServiceTextResult& result = answer.Result();
    if (!result.Response())
        return Task<Result<>>::FromResult(Result<>::Error({}, std::string("Task result response is null")));
    const int status = StatusOf(result);
    if (status == 200)
        return Task<Result<>>::FromResult(Result<>::Success());
    if (status == 403 || status == 404 || status == 422 || status == 500)
        return Task<Result<>>::FromResult(
            Result<>::Error({}, prefix + "Something went wrong with code = " + std::to_string(status) + " "));
    return Task<Result<>>::FromResult(Result<>::Error({}, std::string("Unhandled Status code.")));
}

Task<Result<>> InAppPurchaseService::SubscriptionReclaim(std::string appReceipt)
{
    if (!Core::Preconditions::NotNullOrEmpty(appReceipt, "Receipt cannot be Null or Empty"))
        return Task<Result<>>::FromResult(Refusal<Result<>>("Receipt is invalid. Receipt = ", "Invalid Receipt"));
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return Task<Result<>>::FromResult(
            Refusal<Result<>>("Client does not have user authentication.", "Not Authorized"));
    return _serviceClient
        ->RequestString(ServiceName(_settings->Values().Environment, _settings->Values().DevEnvironmentSlice) +
                            "/v3/subscriptions/ios/reclaim",
                        WebMethod::Post,
                        {VariantMap{{"gameSku", _settings->GameSku()},
                                    {"receipt", appReceipt},
                                    {"device", DeviceRecord()},
                                    {"clientId", _deviceInfo ? _deviceInfo->ClientId().Value() : 0}},
                         std::nullopt, nullptr, _overrideSettings, _headers})
        .Callback(
            [self = Self(this)](const Task<ServiceTextResult>& done) { return self->HandleSubscriptionReclaim(done); });
}

Task<Result<>> InAppPurchaseService::SubscriptionReclaim(std::vector<VariantMap> receiptsData)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return Task<Result<>>::FromResult(
            Refusal<Result<>>("Client does not have user authentication.", "Not Authorized"));
    VariantList receipts;
    for (VariantMap& receipt : receiptsData)
        receipts.emplace_back(std::move(receipt));
    return _serviceClient
        ->RequestString(ServiceName(_settings->Values().Environment, _settings->Values().DevEnvironmentSlice) +
                            "/v3/subscriptions/google_play/reclaim",
                        WebMethod::Post,
                        {VariantMap{{"gameSku", _settings->GameSku()},
                                    {"receipts", std::move(receipts)},
                                    {"device", DeviceRecord()},
                                    {"clientId", _deviceInfo ? _deviceInfo->ClientId().Value() : 0}},
                         std::nullopt, nullptr, _overrideSettings, _headers})
        .Callback(
            [self = Self(this)](const Task<ServiceTextResult>& done) { return self->HandleSubscriptionReclaim(done); });
}

Task<RestorePurchasesResult> InAppPurchaseService::Reclaim(std::optional<std::string> receipts,
                                                           std::optional<std::vector<VariantMap>> receiptsData)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return Task<RestorePurchasesResult>::FromResult(
            Refusal<RestorePurchasesResult>("Client does not have user authentication.", "Not Authorized"));
    if (!receipts && !receiptsData)
        return Task<RestorePurchasesResult>::FromResult(
            Refusal<RestorePurchasesResult>("Invalid Receipts.", "Invalid Receipts"));
    VariantMap body{{"gameSku", _settings->GameSku()},
                    {"device", DeviceRecord()},
                    {"clientId", _deviceInfo ? _deviceInfo->ClientId().Value() : 0},
                    {"store", _settings->ActiveStoreName()}};
    if (receipts)
        body.Set("receipts", *receipts);
    if (receiptsData) {
        VariantList pairs;
        for (const VariantMap& pair : *receiptsData)
            pairs.emplace_back(pair);
        body.Set("receipt_pairs", std::move(pairs));
    }
    return Request("/v3/reclaim", WebMethod::Post, std::move(body)).Callback([](const Task<ServiceJsonResult>& done) {
        if (!done.IsSucceeded())
            return RestorePurchasesResult::Error({}, std::string("Reclaim:: Task is faulted or canceled."));
        const ServiceJsonResult& result = done.Result();
        if (!result.Response())
            return RestorePurchasesResult::Error({}, std::string("Reclaim:: Task response was null."));
        if (StatusOf(result) != 200)
            return RestorePurchasesResult::Error({}, "Reclaim:: Default case with response status = " +
                                                         std::to_string(StatusOf(result)));
        RestoredPurchases restored;
        if (const VariantList* products = CollectionsUtil::GetList(result.ResponseValue(), "products"))
            for (const Variant& entry : *products)
                if (const VariantMap* fields = entry.AsDictionary()) {
                    RestoredPurchase purchase{CollectionsUtil::GetString(*fields, "product_id"),
                                              CollectionsUtil::GetString(*fields, "type"),
                                              CollectionsUtil::GetString(*fields, "transaction_id")};
                    if (!purchase.ProductId.empty() && !purchase.Type.empty() && !purchase.TransactionId.empty())
                        restored.Purchases.push_back(std::move(purchase));
                }
        return RestorePurchasesResult::Success(std::move(restored));
    });
}

InAppPurchaseService::ResultTask InAppPurchaseService::GetSubscriptionIntroductoryPricingStatus()
{
    const std::string sku = _settings->GameSku();
    if (sku.empty())
        return ResultTask::FromResult(InAppPurchaseServiceResult::Error(
            {}, std::string("GetSubscriptionIntroductoryPricingStatus:: Game SKU was null or empty.")));
    return Request("/v3/subscriptions/" + Encoded(sku) + "/getSubscriptionIntroPriceEligible", WebMethod::Get)
        .Callback([](const Task<ServiceJsonResult>& done) {
            const std::string prefix = "GetSubscriptionIntroductoryPricingStatus:: ";
            if (!done.IsSucceeded())
                return InAppPurchaseServiceResult::Error({}, prefix + "Task is either cancelled or faulted.");
            if (!done.Result().Response())
                return InAppPurchaseServiceResult::Error({}, prefix + "Task response was null.");
            if (StatusOf(done.Result()) != 200)
                return InAppPurchaseServiceResult::Error(
                    {}, prefix + "Default case with response status = " + std::to_string(StatusOf(done.Result())));
            return InAppPurchaseServiceResult::Success({done.Result().ResponseValue()});
        });
}

template <class T> Task<Result<T, Core::ErrorCode>> InAppPurchaseService::ReadSubscriptions(bool active)
{
    using Answer = Result<T, Core::ErrorCode>;
    if (_settings->GameSku().empty())
        return Task<Answer>::FromResult(
            Answer::Error({}, std::string("GetUserSubscriptionsInformation:: Game SKU was null or empty.")));
    return Request(std::string("/v3/subscriptions/getUserSubscriptions?active=") + (active ? "True" : "False"),
                   WebMethod::Get)
        .Callback([](const Task<ServiceJsonResult>& done) {
            if (!done.IsSucceeded())
                return Answer::Error({}, std::string("Task faulted or cancelled."));
            const ServiceJsonResult& result = done.Result();
            if (!result.IsSuccessful())
                return Forwarded<Answer>(result.ErrorInfo());
            if (StatusOf(result) != 200)
                return Answer::Error({}, "GetUserSubscriptionsInformation:: Default case with response status = " +
                                             std::to_string(StatusOf(result)));
            const Variant* subscriptions = result.ResponseValue().Find("subscriptions");
            if (subscriptions && !subscriptions->AsList())
                return Answer::Error({}, std::string("Could not parse subscription array. Array is null."));
            T collected;
            try {
                if (subscriptions)
                    for (const Variant& entry : *subscriptions->AsList())
                        if (const VariantMap* fields = entry.AsDictionary()) {
                            SubscriptionInfo info = SubscriptionInfo::FromDictionary(*fields);
                            if constexpr (std::is_same_v<T, SubscriptionList>)
                                collected.Subscriptions.push_back(std::move(info));
                            else
                                collected.Subscriptions.try_emplace(info.ProductId, std::move(info));
                        }
            } catch (const std::exception& failure) {
                return Answer::Error({}, std::string(failure.what()));
            }
            return Answer::Success(std::move(collected));
        });
}

Task<Result<SubscriptionsById, Core::ErrorCode>> InAppPurchaseService::GetUserSubscriptionsInformation(bool active)
{
    return ReadSubscriptions<SubscriptionsById>(active);
}

Task<Result<SubscriptionList, Core::ErrorCode>> InAppPurchaseService::GetUserSubscriptions(bool active)
{
    return ReadSubscriptions<SubscriptionList>(active);
}

InAppPurchaseService::ResultTask InAppPurchaseService::ScreenUser(std::string storeName,
                                                                  std::optional<double> usdAmount)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return ResultTask::FromResult(
            InAppPurchaseServiceResult::Error({}, std::string("No session is available to request screen results.")));
    VariantMap body{{"store", storeName}};
    if (usdAmount)
        body.Set("usd_amount", *usdAmount);
    return Forward("/v3/screen", WebMethod::Post, std::move(body));
}

Task<Result<MakeWebPurchaseResult, Core::ErrorCode>>
InAppPurchaseService::MakeWebPurchase(std::string id, std::string email, std::string requestId, std::string productId,
                                      bool isUsingSavedCard, bool shouldSaveCard, std::string vendor,
                                      std::optional<VariantMap> metadata, std::string intentId)
{
    using Answer = Result<MakeWebPurchaseResult, Core::ErrorCode>;
    VariantMap body{{"device", DeviceRecord()},
                    {"product_id", productId},
                    {"request_id", requestId},
                    {"client_id", _deviceInfo ? _deviceInfo->ClientId().Value() : 0},
                    {"save_card", shouldSaveCard && !isUsingSavedCard},
                    {"vendor", vendor}};
    static constexpr std::string_view intentVendors[]{"GOOGLE_WALLET_STRIPE", "ALIPAY_STRIPE", "APPLE_PAY_STRIPE",
                                                      "AMAZON_PAY_STRIPE", "CASH_APP_PAY_STRIPE"};
    if (vendor == "BRAINTREE") {
        body.Set("braintree_nonce", id);
    } else {
        body.Set(isUsingSavedCard ? "card_to_charge" : "payment_source_id", id);
        if (std::ranges::find(intentVendors, vendor) != std::end(intentVendors))
            body.Set("payment_intent_id", intentId);
    }
    if (!email.empty())
        body.Set("receipt_email", email);
    if (metadata)
        body.Set("metadata", *metadata);
    return Request("/v3/purchases", WebMethod::Post, std::move(body)).Callback([](const Task<ServiceJsonResult>& done) {
        if (!done.IsSucceeded())
            return Answer::Error({}, std::string("MakeWebPurchase Web Request task was cancelled or faulted."));
        const ServiceJsonResult& result = done.Result();
        if (result.IsSuccessful())
            return Answer::Success({StatusOf(result), result.ResponseValue()});
        const auto& response = result.Response();
        return Answer::Error({}, response && response->Text() ? *response->Text() : std::string("Unknown"),
                             std::static_pointer_cast<const Core::ErrorInfo<>>(result.ErrorInfo()));
    });
}

Task<std::optional<std::vector<WebStoreCardInfo>>>
InAppPurchaseService::DeleteSavedCard(std::vector<std::string> cardIds)
{
    return Request("/v3/cards", WebMethod::Post, VariantMap{{"cards_to_delete", Texts(cardIds)}})
        .Callback([](const Task<ServiceJsonResult>& done) -> std::optional<std::vector<WebStoreCardInfo>> {
            if (!done.IsSucceeded() || !done.Result().IsSuccessful())
                return std::nullopt;
            std::vector<WebStoreCardInfo> cards;
            if (const VariantList* active = CollectionsUtil::GetList(done.Result().ResponseValue(), "active_cards"))
                for (const Variant& card : *active)
                    if (const VariantMap* fields = card.AsDictionary())
                        cards.push_back(WebStoreCardInfo::FromDictionary(*fields, WebStoreCardInfo::ServerKeySchema));
            return cards;
        });
}

InAppPurchaseService::ResultTask InAppPurchaseService::GetConfig(std::string locale)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return ResultTask::FromResult(InAppPurchaseServiceResult::Error(
            {}, std::string("No session is available to request the IAP SDK config info.")));
    return Forward("/v3/config?store=" + Encoded(_settings->ActiveStoreName()) + "&locale=" + Encoded(locale),
                   WebMethod::Get, std::nullopt);
}

Task<VStoreDataResult> InAppPurchaseService::GetCountryOfPurchase(std::string currency,
                                                                  std::optional<std::string> preferredCountry)
{
    if (!_serviceClient || !_serviceClient->HasUserAuth())
        return Task<VStoreDataResult>::FromResult(
            Refusal<VStoreDataResult>("Client does not have user authentication.", "Not Authorized"));
    VariantMap body{{"currency", currency}};
    if (preferredCountry && !preferredCountry->empty())
        body.Set("country", *preferredCountry);
    return Request("/v3/getCountryOfPurchase", WebMethod::Post, std::move(body))
        .Callback([currency](const Task<ServiceJsonResult>& done) {
            if (!done.IsSucceeded())
                return VStoreDataResult::Error({}, std::string("Task was cancelled or faulted."));
            if (!done.Result().IsSuccessful())
                return Forwarded<VStoreDataResult>(done.Result().ErrorInfo());
            const VariantMap& answer = done.Result().ResponseValue();
            return VStoreDataResult::Success({"", CollectionsUtil::FindString(answer, "country"),
                                              CollectionsUtil::FindString(answer, "currency").value_or(currency)});
        });
}

} // namespace Corvane::Payments::IAP

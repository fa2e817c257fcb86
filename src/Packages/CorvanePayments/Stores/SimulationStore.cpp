#include "Packages/CorvanePayments/Stores/SimulationStore.h"

#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/SimulationTransactionFactory.h"
#include "Platform/Crypto/Crypto.h"

namespace Corvane::Payments::IAP {

using Core::Result;
using Runtime::Task;

const StoreProductKeySchema SimulationStore::SimulationStoreProductKeySchema{
    "product_id", "name", "description", "display_price", "currency", "price_amount"};

SimulationStore::SimulationStore(StoreContext context, std::shared_ptr<SimulationTransactionFactory> factory) :
    StoreCommon(std::move(context)), _transactionFactory(std::move(factory))
{
    if (!_transactionFactory)
        _transactionFactory = New<SimulationTransactionFactory>(Context().Purchaser, Context().Service,
                                                                Context().Tracker, Context().Settings);
}

Task<Result<>> SimulationStore::Initialize()
{
    return Task<Result<>>::FromResult(Result<>::Success());
}

bool SimulationStore::PostInitialize()
{
    const auto purchaser = Purchaser();
    if (purchaser && !purchaser->PurchasableItems().empty())
        CompleteUnconsumedPurchase(std::make_shared<PurchaseRequest>(purchaser->PurchasableItems().front()));
    return true;
}

Task<FetchStoreProductsResult> SimulationStore::FetchStoreProducts(std::vector<std::optional<std::string>> productIds)
{
    std::vector<std::string> ids;
    for (const auto& id : productIds)
        if (id)
            ids.push_back(*id);
    return Context()
        .Service->FetchProducts(ids, std::nullopt, std::nullopt)
        .Callback([](const Task<InAppPurchaseServiceResult>& done) {
            if (!done.IsSucceeded() || !done.Result().IsSuccessful())
                return FetchStoreProductsResult::Error(FetchStoreProductsError::InvalidResponse);
            const auto list = FetchProductResultToProductsList(done.Result().SuccessValue().Response, "products");
            if (!list.IsSuccessful())
                return FetchStoreProductsResult::Error(
                    FetchStoreProductsError::InvalidResponse,
                    "invalid response from Facebook Store Fetch Products (no products): " + done.Result().ToString());
            StoreProducts products;
            for (const Core::VariantMap& fields : list.SuccessValue()) {
                StoreProduct product = StoreProduct::FromDictionary(fields, SimulationStoreProductKeySchema);
                (product.IsValid() ? products.Valid : products.Invalid).push_back(std::move(product));
            }
            return FetchStoreProductsResult::Success(std::move(products));
        });
}

Task<Result<>> SimulationStore::Purchase(std::shared_ptr<PurchaseRequest> request,
                                         std::shared_ptr<AdditionalPurchaseParams> prePurchaseParams)
{
    if (!Core::Preconditions::NotNull(request, "purchaseRequest"))
        return Task<Result<>>::FromResult(Result<>::Error({}, std::string("No purchase request")));
    TrackPurchaseCallbackStart();
    return Settings()
        .Values()
        .SimulatorStoreController->OnPurchase(request, std::move(prePurchaseParams))
        .Callback([weak = std::weak_ptr(Self(this)), request](const Task<SimulatorPurchaseConfig>& decision) {
            const auto self = weak.lock();
            return self ? self->DoTransaction(decision, request)
                        : Result<>::Error({}, std::string("The store is gone"));
        });
}

Task<Result<>> SimulationStore::CompleteUnconsumedPurchase(std::shared_ptr<PurchaseRequest> request)
{
    return Settings().Values().SimulatorStoreController->OnUnconsumed(request).Callback(
        [weak = std::weak_ptr(Self(this)), request](const Task<SimulatorPurchaseConfig>& decision) {
            const auto self = weak.lock();
            return self ? self->DoTransaction(decision, request)
                        : Result<>::Error({}, std::string("The store is gone"));
        });
}

Result<> SimulationStore::DoTransaction(const Task<SimulatorPurchaseConfig>& decision,
                                        const std::shared_ptr<PurchaseRequest>& request)
{
    const std::string& productId = request->ProductId;
    const std::string now = FormatDateTime(Runtime::DateTime::UtcNow());
    std::string warning;
    TransactionPtr transaction;
    bool dropMetadata = false;
    if (decision.IsFaulted()) {
        transaction =
            _transactionFactory->CreateFailed(productId, TransactionErrorType::PurchaseError, "Simulated Failure");
    } else if (decision.IsCanceled()) {
        transaction = _transactionFactory->CreateCancelled(productId);
    } else {
        const SimulatorPurchaseConfig& config = decision.Result();
        dropMetadata = config.DropMetadata;
        if (config.DelayDuration) {
            transaction = _transactionFactory->CreateSimulatorComplete(
                productId, Platform::NewGuid(), "", now, Runtime::DateTime::UtcNow() + *config.DelayDuration);
        } else {
            switch (config.Status) {
            case SimulatorPurchaseStatus::Failed:
                transaction = _transactionFactory->CreateFailed(productId, TransactionErrorType::PurchaseError,
                                                                "Simulated Failure");
                break;
            case SimulatorPurchaseStatus::Cancelled:
                transaction = _transactionFactory->CreateCancelled(productId);
                break;
            case SimulatorPurchaseStatus::PurchasePendingApproval:
                transaction = _transactionFactory->CreatePendingApproval(productId, Platform::NewGuid(), "", now);
                break;
            case SimulatorPurchaseStatus::PurchaseWarning:
                warning = "Simulated Warning";
                transaction = _transactionFactory->CreateWarning(productId, Platform::NewGuid(), "", now);
                break;
            case SimulatorPurchaseStatus::Unknown: return Result<>::Success();
            case SimulatorPurchaseStatus::Success:
                transaction = _transactionFactory->CreateComplete(productId, Platform::NewGuid(), "", now);
                break;
            }
        }
    }
    const auto record = dropMetadata ? std::nullopt : TransactionFactoryBase::CreatePassthroughData(request);
    _transactionFactory->Save(transaction, record, warning);
    CheckAndCompletePurchaseTask(transaction);
    const auto purchaser = Purchaser();
    TrackPurchaseCallbackEnd(productId, "simulator_store",
                             purchaser ? std::optional(purchaser->SessionId()) : std::nullopt, request->RequestId,
                             transaction->State == TransactionState::Completed);
    return Result<>::Success();
}

Task<Result<>> SimulationStore::FinishPurchase(TransactionPtr)
{
    return Task<Result<>>::FromResult(Result<>::Success());
}

Task<VStoreDataResult> SimulationStore::GetVStoreData()
{
    const auto purchaser = Purchaser();
    return Task<VStoreDataResult>::FromResult(
        VStoreDataResult::Success({"", purchaser ? std::optional(purchaser->WebCountry) : std::nullopt,
                                   purchaser ? std::optional(purchaser->WebCurrency) : std::nullopt}));
}

} // namespace Corvane::Payments::IAP

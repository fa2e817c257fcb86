#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"

#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"

namespace Corvane::Payments::IAP {

using Runtime::Task;

namespace {

template <class R> Task<R> Unavailable()
{
    return Task<R>::FromResult(R::Error({}, std::string(InAppPurchaseServiceBase::NotAvailable)));
}

} // namespace

InAppPurchaseServiceBase::ResultTask
InAppPurchaseServiceBase::InitializePurchase(std::shared_ptr<PurchaseRequest>, std::optional<std::string>,
                                             std::optional<std::string>, std::optional<std::string>,
                                             std::optional<std::set<std::string>>, std::optional<std::string>,
                                             std::optional<std::string>)
{
    return Unavailable<InAppPurchaseServiceResult>();
}

InAppPurchaseServiceBase::ResultTask InAppPurchaseServiceBase::FetchProducts(std::vector<std::string>,
                                                                             std::optional<std::string>,
                                                                             std::optional<std::string>)
{
    return Unavailable<InAppPurchaseServiceResult>();
}

Task<FetchCatalogProductsResult> InAppPurchaseServiceBase::FetchCatalogProducts(std::vector<StoreProduct>)
{
    return Task<FetchCatalogProductsResult>::FromResult(
        FetchCatalogProductsResult::Error(FetchCatalogProductsError::RequestFailed, std::string(NotAvailable)));
}

Task<CreateTransactionResult> InAppPurchaseServiceBase::CreateTransaction(std::shared_ptr<const TransactionData>,
                                                                          std::optional<PassthroughData>)
{
    return Task<CreateTransactionResult>::FromResult(
        CreateTransactionResult::Error(CreateTransactionError::NetworkFailure, std::string(NotAvailable)));
}

InAppPurchaseServiceBase::ResultTask InAppPurchaseServiceBase::FailedTransaction(std::shared_ptr<const TransactionData>,
                                                                                 std::optional<PassthroughData>)
{
    return Unavailable<InAppPurchaseServiceResult>();
}

InAppPurchaseServiceBase::ResultTask InAppPurchaseServiceBase::FetchTransactionHistory(int, int, TransactionStatus,
                                                                                       std::string)
{
    return Unavailable<InAppPurchaseServiceResult>();
}

Task<FetchUnconsumedResult> InAppPurchaseServiceBase::FetchUnconsumed(std::optional<std::string>)
{
    return Task<FetchUnconsumedResult>::FromResult(
        FetchUnconsumedResult::Error(FetchUnconsumedError::RequestFailed, std::string(NotAvailable)));
}

Task<ConsumeResult> InAppPurchaseServiceBase::Consume(std::string, bool)
{
    return Task<ConsumeResult>::FromResult(ConsumeResult::Failed);
}

Task<Core::Result<>> InAppPurchaseServiceBase::SubscriptionReclaim(std::string)
{
    return Task<Core::Result<>>::FromResult(Core::Result<>::Error({}, std::string(NotAvailable)));
}

Task<Core::Result<>> InAppPurchaseServiceBase::SubscriptionReclaim(std::vector<Core::VariantMap>)
{
    return Task<Core::Result<>>::FromResult(Core::Result<>::Error({}, std::string(NotAvailable)));
}

Task<RestorePurchasesResult> InAppPurchaseServiceBase::Reclaim(std::optional<std::string>,
                                                               std::optional<std::vector<Core::VariantMap>>)
{
    return Unavailable<RestorePurchasesResult>();
}

InAppPurchaseServiceBase::ResultTask InAppPurchaseServiceBase::GetSubscriptionIntroductoryPricingStatus()
{
    return Unavailable<InAppPurchaseServiceResult>();
}

Task<Core::Result<SubscriptionsById, Core::ErrorCode>> InAppPurchaseServiceBase::GetUserSubscriptionsInformation(bool)
{
    return Unavailable<Core::Result<SubscriptionsById, Core::ErrorCode>>();
}

Task<Core::Result<SubscriptionList, Core::ErrorCode>> InAppPurchaseServiceBase::GetUserSubscriptions(bool)
{
    return Unavailable<Core::Result<SubscriptionList, Core::ErrorCode>>();
}

InAppPurchaseServiceBase::ResultTask InAppPurchaseServiceBase::ScreenUser(std::string, std::optional<double>)
{
    return Unavailable<InAppPurchaseServiceResult>();
}

Task<Core::Result<MakeWebPurchaseResult, Core::ErrorCode>>
InAppPurchaseServiceBase::MakeWebPurchase(std::string, std::string, std::string, std::string, bool, bool, std::string,
                                          std::optional<Core::VariantMap>, std::string)
{
    return Unavailable<Core::Result<MakeWebPurchaseResult, Core::ErrorCode>>();
}

Task<std::optional<std::vector<WebStoreCardInfo>>> InAppPurchaseServiceBase::DeleteSavedCard(std::vector<std::string>)
{
    return Task<std::optional<std::vector<WebStoreCardInfo>>>::FromResult(std::nullopt);
}

InAppPurchaseServiceBase::ResultTask InAppPurchaseServiceBase::GetConfig(std::string)
{
    return Unavailable<InAppPurchaseServiceResult>();
}

Task<VStoreDataResult> InAppPurchaseServiceBase::GetCountryOfPurchase(std::string, std::optional<std::string>)
{
    return Unavailable<VStoreDataResult>();
}

} // namespace Corvane::Payments::IAP

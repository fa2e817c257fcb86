#pragma once

#include "Packages/CorvanePayments/Catalog/CatalogServiceBase.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/CorvanePayments/Model/PurchaseRequest.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Packages/CorvanePayments/Server/PurchaseServiceResults.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

class TransactionData;

/// The library's contract with the purchase server, which screens a buyer, records and validates store transactions,
/// restores purchases and serves the web store. Operations answer their failures in their results and never throw.
///
/// Every operation has a default that fails with "Operation not available", so that an implementation overrides
/// what its server offers; the purchase chain needs `InitializePurchase`, `ScreenUser`, `CreateTransaction` and
/// `FailedTransaction`.
class InAppPurchaseServiceBase : public virtual Runtime::Object
{
public:
    using ResultTask = Runtime::Task<InAppPurchaseServiceResult>;

    virtual ResultTask InitializePurchase(std::shared_ptr<PurchaseRequest> request, std::optional<std::string> locale,
                                          std::optional<std::string> currency, std::optional<std::string> country,
                                          std::optional<std::set<std::string>> vendors,
                                          std::optional<std::string> language, std::optional<std::string> token);
    virtual ResultTask FetchProducts(std::vector<std::string> productIds, std::optional<std::string> currency,
                                     std::optional<std::string> locale);
    virtual Runtime::Task<FetchCatalogProductsResult> FetchCatalogProducts(std::vector<StoreProduct> storeProducts);
    virtual Runtime::Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                                     std::optional<PassthroughData> passthroughData);
    virtual ResultTask FailedTransaction(std::shared_ptr<const TransactionData> transaction,
                                         std::optional<PassthroughData> passthroughData);
    virtual ResultTask FetchTransactionHistory(int page, int perPage, TransactionStatus status, std::string gameSku);
    virtual Runtime::Task<FetchUnconsumedResult> FetchUnconsumed(std::optional<std::string> token);
    virtual Runtime::Task<ConsumeResult> Consume(std::string transactionId, bool includeStoreInRequest);
    virtual Runtime::Task<Core::Result<>> SubscriptionReclaim(std::string appReceipt);
    virtual Runtime::Task<Core::Result<>> SubscriptionReclaim(std::vector<Core::VariantMap> receiptsData);
    virtual Runtime::Task<RestorePurchasesResult> Reclaim(std::optional<std::string> receipts,
                                                          std::optional<std::vector<Core::VariantMap>> receiptsData);
    virtual ResultTask GetSubscriptionIntroductoryPricingStatus();
    virtual Runtime::Task<Core::Result<SubscriptionsById, Core::ErrorCode>>
    GetUserSubscriptionsInformation(bool active);
    virtual Runtime::Task<Core::Result<SubscriptionList, Core::ErrorCode>> GetUserSubscriptions(bool active);
    virtual ResultTask ScreenUser(std::string storeName, std::optional<double> usdAmount);
    virtual Runtime::Task<Core::Result<MakeWebPurchaseResult, Core::ErrorCode>>
    MakeWebPurchase(std::string id, std::string email, std::string requestId, std::string productId,
                    bool isUsingSavedCard, bool shouldSaveCard, std::string vendor,
                    std::optional<Core::VariantMap> metadata, std::string intentId);
    virtual ResultTask GetConfig(std::string locale);
    /// The cards still saved, none when the request failed.
    virtual Runtime::Task<std::optional<std::vector<WebStoreCardInfo>>>
    DeleteSavedCard(std::vector<std::string> cardIds);
    virtual Runtime::Task<VStoreDataResult> GetCountryOfPurchase(std::string currency,
                                                                 std::optional<std::string> preferredCountry);

    static constexpr std::string_view NotAvailable = "Operation not available";
};

} // namespace Corvane::Payments::IAP

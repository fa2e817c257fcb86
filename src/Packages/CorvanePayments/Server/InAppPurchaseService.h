#pragma once

#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"
#include "Packages/CorvanePayments/PackageInfo.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientResult.h"

namespace Corvane::Core {
class DeviceInfoBase;
}

namespace Corvane::Services {
class ServiceClientBase;
class ServicesSettings;
} // namespace Corvane::Services

namespace Corvane::Payments::IAP {

/// The library's own client of the maker's payment service: each operation of the purchase-server contract as a JSON
/// request through the authenticated service client, and each answer as the contract's result. Every value that
/// goes into a path or a query is percent-encoded, so that no id or token can change the request.
class InAppPurchaseService final : public InAppPurchaseServiceBase
{
public:
    static constexpr std::string_view IapUserAgent = "IAP/2025.1.0";
    static constexpr std::string_view SdkVersion = PackageInfo::PackageVersion;

    InAppPurchaseService(std::shared_ptr<Services::ServiceClientBase> serviceClient,
                         std::shared_ptr<const InAppPurchaseSettings> settings,
                         std::shared_ptr<Core::DeviceInfoBase> deviceInfo);

    /// The service name of an environment, such as "iap" or "iap-dev-3".
    static std::string ServiceName(Environment environment, int devSlice);
    std::string WebPurchaseURL() const;

    ResultTask InitializePurchase(std::shared_ptr<PurchaseRequest> request, std::optional<std::string> locale,
                                  std::optional<std::string> currency, std::optional<std::string> country,
                                  std::optional<std::set<std::string>> vendors, std::optional<std::string> language,
                                  std::optional<std::string> token) override;
    ResultTask FetchProducts(std::vector<std::string> productIds, std::optional<std::string> currency,
                             std::optional<std::string> locale) override;
    Runtime::Task<FetchCatalogProductsResult> FetchCatalogProducts(std::vector<StoreProduct> storeProducts) override;
    Runtime::Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                             std::optional<PassthroughData> record) override;
    ResultTask FailedTransaction(std::shared_ptr<const TransactionData> transaction,
                                 std::optional<PassthroughData> record) override;
    ResultTask FetchTransactionHistory(int page, int perPage, TransactionStatus status, std::string gameSku) override;
    Runtime::Task<FetchUnconsumedResult> FetchUnconsumed(std::optional<std::string> token) override;
    Runtime::Task<ConsumeResult> Consume(std::string transactionId, bool includeStoreInRequest) override;
    Runtime::Task<Core::Result<>> SubscriptionReclaim(std::string appReceipt) override;
    Runtime::Task<Core::Result<>> SubscriptionReclaim(std::vector<Core::VariantMap> receiptsData) override;
    Runtime::Task<RestorePurchasesResult> Reclaim(std::optional<std::string> receipts,
                                                  std::optional<std::vector<Core::VariantMap>> receiptsData) override;
    ResultTask GetSubscriptionIntroductoryPricingStatus() override;
    Runtime::Task<Core::Result<SubscriptionsById, Core::ErrorCode>>
    GetUserSubscriptionsInformation(bool active) override;
    Runtime::Task<Core::Result<SubscriptionList, Core::ErrorCode>> GetUserSubscriptions(bool active) override;
    ResultTask ScreenUser(std::string storeName, std::optional<double> usdAmount) override;
    Runtime::Task<Core::Result<MakeWebPurchaseResult, Core::ErrorCode>>
    MakeWebPurchase(std::string id, std::string email, std::string requestId, std::string productId,
                    bool isUsingSavedCard, bool shouldSaveCard, std::string vendor,
                    std::optional<Core::VariantMap> metadata, std::string intentId) override;
    ResultTask GetConfig(std::string locale) override;
    Runtime::Task<std::optional<std::vector<WebStoreCardInfo>>>
    DeleteSavedCard(std::vector<std::string> cardIds) override;
    Runtime::Task<VStoreDataResult> GetCountryOfPurchase(std::string currency,
                                                         std::optional<std::string> preferredCountry) override;

    /// The arguments of a transaction: its purchase and failure, the record's request and the store's own parts.
    Core::VariantMap TransactionArguments(const TransactionData& transaction,
                                          const std::optional<PassthroughData>& record);
    const Core::VariantMap& DeviceRecord();

private:
    Runtime::Task<Services::ServiceJsonResult> Request(const std::string& path, Core::WebMethod method,
                                                       std::optional<Core::VariantMap> parameters = std::nullopt);
    ResultTask Forward(const std::string& path, Core::WebMethod method, std::optional<Core::VariantMap> parameters);
    Core::VariantMap CustomAttributes(const std::string& requestId, const std::optional<PurchasableItem>& item,
                                      const Core::VariantMap& metadata) const;
    Runtime::Task<Core::Result<>> HandleSubscriptionReclaim(const Runtime::Task<Services::ServiceTextResult>& answer);
    template <class T> Runtime::Task<Core::Result<T, Core::ErrorCode>> ReadSubscriptions(bool active);

    std::shared_ptr<Services::ServiceClientBase> _serviceClient;
    std::shared_ptr<const InAppPurchaseSettings> _settings;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::shared_ptr<Services::ServicesSettings> _overrideSettings;
    std::optional<Core::WebHeaders> _headers;
    std::optional<Core::VariantMap> _deviceRecord;
};

} // namespace Corvane::Payments::IAP

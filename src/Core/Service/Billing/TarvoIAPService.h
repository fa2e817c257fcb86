#pragma once

#include "Core/Service/Store/IBillingService.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Runtime/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IWebService;
class UserModel;

/// The purchase server of the purchase library for this game: the risk screen always passes, the operations the game
/// does not use are refused, and each store transaction is verified by the game's web API, which credits the player
/// when it accepts the receipt. Every verification attempt that fails is also reported as a `BillingStatus`.
class TarvoIAPService final : public Corvane::Payments::IAP::InAppPurchaseServiceBase
{
public:
    using TransactionData = Corvane::Payments::IAP::TransactionData;
    using PassthroughData = Corvane::Payments::IAP::PassthroughData;
    using CreateTransactionResult = Corvane::Payments::IAP::CreateTransactionResult;

    TarvoIAPService(std::shared_ptr<UserModel> user, std::shared_ptr<IWebService> web);

    /// The product whose receipt goes to the server.
    Runtime::Event<const std::string&> OnVerificationStarted;
    /// The product whose verification attempt failed, and what that means for the buyer.
    Runtime::Event<const std::string&, BillingStatus> OnVerificationFailed;

    ResultTask InitializePurchase(std::shared_ptr<Corvane::Payments::IAP::PurchaseRequest> request,
                                  std::optional<std::string> locale, std::optional<std::string> currency,
                                  std::optional<std::string> country, std::optional<std::set<std::string>> vendors,
                                  std::optional<std::string> language, std::optional<std::string> token) override;
    ResultTask FetchProducts(std::vector<std::string> productIds, std::optional<std::string> currency,
                             std::optional<std::string> locale) override;
    Runtime::Task<Corvane::Payments::IAP::FetchCatalogProductsResult>
    FetchCatalogProducts(std::vector<Corvane::Payments::IAP::StoreProduct> storeProducts) override;
    Runtime::Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                             std::optional<PassthroughData> record) override;
    ResultTask FailedTransaction(std::shared_ptr<const TransactionData> transaction,
                                 std::optional<PassthroughData> record) override;
    Runtime::Task<Corvane::Payments::IAP::FetchUnconsumedResult>
    FetchUnconsumed(std::optional<std::string> token) override;
    ResultTask GetSubscriptionIntroductoryPricingStatus() override;
    ResultTask ScreenUser(std::string storeName, std::optional<double> usdAmount) override;

private:
    Runtime::Task<CreateTransactionResult> ValidateTransaction(const TransactionData& transaction);

    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
};

} // namespace Quadrel::Core

/*
 * Declares the game's end of the purchase library's server interface, where the overrides hand
 * back tasks, so a caller waits on a result instead of blocking. A store purchase enters through
 * CreateTransaction as a shared, read-only transaction, and ValidateTransaction is the private
 * step that produces the same kind of result from it. The two public events let listeners follow a
 * verification without taking part in it. The user model and the web service are shared with their
 * other owners and live at least as long as this object holds them.
 */
#pragma once

#include "Core/Service/Store/IBillingService.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Runtime/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

// Forward declarations are enough here because this header only names the two types inside shared
// pointers. A source that calls their members has to include the full headers.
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

    // The optional arguments keep "not given" apart from an empty string.
    ResultTask InitializePurchase(std::shared_ptr<Corvane::Payments::IAP::PurchaseRequest> request,
                                  std::optional<std::string> locale, std::optional<std::string> currency,
                                  std::optional<std::string> country, std::optional<std::set<std::string>> vendors,
                                  std::optional<std::string> language, std::optional<std::string> token) override;
    ResultTask FetchProducts(std::vector<std::string> productIds, std::optional<std::string> currency,
                             std::optional<std::string> locale) override;
    Runtime::Task<Corvane::Payments::IAP::FetchCatalogProductsResult>
    FetchCatalogProducts(std::vector<Corvane::Payments::IAP::StoreProduct> storeProducts) override;
    // The transaction comes as a shared pointer to const: it can be kept alive while the task
    // runs, and it cannot be altered through this pointer.
    Runtime::Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                             std::optional<PassthroughData> record) override;
    ResultTask FailedTransaction(std::shared_ptr<const TransactionData> transaction,
                                 std::optional<PassthroughData> record) override;
    Runtime::Task<Corvane::Payments::IAP::FetchUnconsumedResult>
    FetchUnconsumed(std::optional<std::string> token) override;
    ResultTask FetchTransactionHistory(int page, int perPage, Corvane::Payments::IAP::TransactionStatus status,
                                       std::string gameSku) override;
    // Both overloads are declared in this class on purpose. Overriding just one would hide the
    // other from calls made through this type.
    Runtime::Task<Corvane::Core::Result<>> SubscriptionReclaim(std::string appReceipt) override;
    Runtime::Task<Corvane::Core::Result<>>
    SubscriptionReclaim(std::vector<Corvane::Core::VariantMap> receiptsData) override;
    Runtime::Task<Corvane::Payments::IAP::RestorePurchasesResult>
    Reclaim(std::optional<std::string> receipts,
            std::optional<std::vector<Corvane::Core::VariantMap>> receiptsData) override;
    ResultTask GetSubscriptionIntroductoryPricingStatus() override;
    Runtime::Task<Corvane::Core::Result<Corvane::Payments::IAP::SubscriptionsById, Corvane::Core::ErrorCode>>
    GetUserSubscriptionsInformation(bool active) override;
    Runtime::Task<Corvane::Core::Result<Corvane::Payments::IAP::SubscriptionList, Corvane::Core::ErrorCode>>
    GetUserSubscriptions(bool active) override;
    ResultTask ScreenUser(std::string storeName, std::optional<double> usdAmount) override;
    Runtime::Task<Corvane::Core::Result<Corvane::Payments::IAP::MakeWebPurchaseResult, Corvane::Core::ErrorCode>>
    MakeWebPurchase(std::string id, std::string email, std::string requestId, std::string productId,
                    bool isUsingSavedCard, bool shouldSaveCard, std::string vendor,
                    std::optional<Corvane::Core::VariantMap> metadata, std::string intentId) override;
    ResultTask GetConfig(std::string locale) override;
    Runtime::Task<Corvane::Payments::IAP::VStoreDataResult>
    GetCountryOfPurchase(std::string currency, std::optional<std::string> preferredCountry) override;

private:
    // The transaction is borrowed by reference although the result arrives later, so the caller
    // must hold its shared pointer until the task has finished.
    Runtime::Task<CreateTransactionResult> ValidateTransaction(const TransactionData& transaction);

    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
};

} // namespace Quadrel::Core

/*
 * Answers the purchase library's server calls for the game, of which only receipt verification
 * reaches the network. CreateTransaction holds purchases back on the login screen and otherwise
 * passes them to ValidateTransaction, which sends the receipt and translates the reply twice: into
 * an event with a BillingStatus for the game, and into a CreateTransactionResult for the library.
 * The event goes out first, so that the waiting caller hears the verifier's status. The remaining
 * methods return finished tasks with a fixed success or refusal.
 */
#include "Core/Service/Billing/TarvoIAPService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/MobilePurchaseVerificationRequest.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

using namespace Corvane::Payments::IAP;
using Corvane::Core::VariantMap;
using Runtime::Task;
using Runtime::TaskCompletionSource;

namespace {

constexpr std::string_view NoFetchProducts =
    "Fetch Products called only from simulation store and it is not in use in test mode";
constexpr std::string_view NoFailedTransactions = "Tesmor IAP Service does not track failed transactions";
constexpr std::string_view NoSubscriptions = "Task faulted or cancelled.";

/// The verdict of a reply body: its "status" when it names one, none when the body is no JSON object. A body without
/// "status" (a gateway's {"message": ...}) is no verdict on the receipt, so it asks for a retry.
std::optional<MobilePurchaseVerificationStatus> VerdictOf(const std::string& body)
{
    Platform::JsonValue json;
    try {
        json = Platform::JsonValue::Parse(body);
    } catch (const Platform::JsonException&) {
        // No verdict and Retry are different answers: a successful reply treats them alike, but
        // the error path logs the first as an unreadable body.
        return std::nullopt;
    }
    if (!json.IsObject())
        return std::nullopt;
    const Platform::JsonValue* status = json.Find("status");
    // A status of another type, such as the text "1", counts as missing and gives Retry.
    if (!status || !status->IsNumber())
        return MobilePurchaseVerificationStatus::Retry;
    MobilePurchaseVerificationResponse response;
    response.Status = static_cast<std::int32_t>(status->AsInt64());
    return response.GetStatus();
}

Task<CreateTransactionResult> Answer(CreateTransactionResult result)
{
    return Task<CreateTransactionResult>::FromResult(std::move(result));
}

// The task itself completes normally and carries an error result, so awaiting a refused call does
// not throw. The error code is left at its default, and the message alone tells the refusals
// apart.
template <class R> Task<R> Refused(std::string_view message)
{
    return Task<R>::FromResult(R::Error(Corvane::Core::ErrorCode{}, std::string(message)));
}

} // namespace

TarvoIAPService::TarvoIAPService(std::shared_ptr<UserModel> user, std::shared_ptr<IWebService> web) :
    _user(std::move(user)), _web(std::move(web))
{
    Logger::Info("TarvoIAPService.Constructor: Has been created.");
}

TarvoIAPService::ResultTask TarvoIAPService::InitializePurchase(std::shared_ptr<PurchaseRequest>,
                                                                std::optional<std::string>, std::optional<std::string>,
                                                                std::optional<std::string>,
                                                                std::optional<std::set<std::string>>,
                                                                std::optional<std::string>, std::optional<std::string>)
{
    // The game screens its buyers itself before it asks the store, so the library's screen always passes.
    return ResultTask::FromResult(
        InAppPurchaseServiceResult::Success({VariantMap{{"screen_result", VariantMap{{"success", true}}}}}));
}

TarvoIAPService::ResultTask TarvoIAPService::FetchProducts(std::vector<std::string>, std::optional<std::string>,
                                                           std::optional<std::string>)
{
    return Refused<InAppPurchaseServiceResult>(NoFetchProducts);
}

// The catalogue is supplied by TarvoIAPCatalogService, so this route reports that it has no
// products.
Task<FetchCatalogProductsResult> TarvoIAPService::FetchCatalogProducts(std::vector<StoreProduct>)
{
    return Task<FetchCatalogProductsResult>::FromResult(
        FetchCatalogProductsResult::Error(FetchCatalogProductsError::NoProducts));
}

Task<CreateTransactionResult> TarvoIAPService::CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                                 std::optional<PassthroughData>)
{
    // A purchase found on the login screen is verified once the player is in; the library retries a 500.
    if (_user->CurrentContext == ContextType::Login)
        return Answer(CreateTransactionResult::Error(CreateTransactionError::NetworkFailure));
    Logger::Info("TarvoIAPService.CreateTransaction: Creating transaction");
    // The transaction must not be null; it is needed only during the call, because what the
    // callbacks use is copied.
    return ValidateTransaction(*transaction);
}

Task<CreateTransactionResult> TarvoIAPService::ValidateTransaction(const TransactionData& transaction)
{
    // Both web callbacks capture this by value, as they run after this method has returned;
    // whichever one runs completes the task handed out at the end.
    const TaskCompletionSource<CreateTransactionResult> pending;
    const std::string productId = transaction.ProductId;
    const std::string transactionId = transaction.Purchase ? transaction.Purchase->TransactionId : std::string();
    const std::optional<GooglePlayData> googlePlay =
        transaction.Purchase ? transaction.Purchase->GooglePlay : std::nullopt;

    const auto request = New<MobilePurchaseVerificationRequest>(
        std::string(BuildInfo::ClientOs()), BuildInfo::Version(), std::string(BuildInfo::DeviceTypeStr()));
    request->SetUserId(_user->UserId.value_or(""));
    // A transaction without purchase or Google Play data is still sent, with empty texts in those
    // fields, and the verdict is left to the server.
    request->SetAndroidJson(transactionId, googlePlay ? googlePlay->PackageName : "", productId,
                            googlePlay ? googlePlay->PurchaseToken : "");

    // Raised before the request is sent, so listeners have prepared their state, such as the
    // selected product, by the time a reply can arrive.
    OnVerificationStarted.Raise(productId);
    // The receipt, its signature and the purchase token are credentials of the purchase: never logged.
    Logger::Info("TarvoIAPService.ValidateTransaction: TransactionData: product {0}, state {1}, transaction {2}",
                 productId, Runtime::EnumName(transaction.State), transactionId);

    // The callbacks do not rely on this object still existing: if it is gone when the reply comes,
    // the event is skipped but the library's task is completed all the same.
    const Handle<TarvoIAPService> self(this);
    const auto fail = [self, productId](BillingStatus status) {
        if (const auto service = self.Lock())
            service->OnVerificationFailed.Raise(productId, status);
    };
    _web->Send(
        request,
        [pending, fail, transactionId](const std::optional<std::string>& body) -> std::function<void()> {
            // The body is read in this step, while events and the task's result wait for the
            // returned function, which the web service runs.
            const auto verdict = body ? VerdictOf(*body) : std::nullopt;
            // A missing body or one that is no JSON object proves nothing about the receipt, so it
            // is handled as Retry and not as a rejection.
            const auto status = verdict.value_or(MobilePurchaseVerificationStatus::Retry);
            return [pending, fail, transactionId, status] {
                switch (status) {
                case MobilePurchaseVerificationStatus::Successful:
                // A receipt already approved counts as success, so a purchase whose first answer
                // was lost can still be finished when it is sent again.
                case MobilePurchaseVerificationStatus::AlreadyApproved:
                    // The id handed back is the store's own transaction id, which later becomes
                    // the caller's PaymentId and the key for finishing the purchase.
                    pending.TrySetResult(CreateTransactionResult::Success({transactionId, "", std::nullopt, {}}));
                    return;
                case MobilePurchaseVerificationStatus::Invalid:
                    // The event comes before the result. The billing service then uses up its
                    // failure callback with this status, and a PurchaseFailed from the library
                    // that follows cannot report a second one.
                    fail(BillingStatus::TransactionError);
                    pending.TrySetResult(CreateTransactionResult::Error(CreateTransactionError::InvalidTransaction));
                    return;
                case MobilePurchaseVerificationStatus::Retry: break;
                }
                // Reached by Retry alone, as the other cases return. The game is told
                // NetworkFailed now, while the library gets a NetworkFailure that does not condemn
                // the receipt.
                fail(BillingStatus::NetworkFailed);
                pending.TrySetResult(CreateTransactionResult::Error(CreateTransactionError::NetworkFailure));
            };
        },
        [pending, fail](const WebError& error) {
            const std::string message = error.ErrorMessage();
            Logger::Info("TarvoIAPService.ValidateTransaction: Type: {0}, Message: {1}",
                         Runtime::EnumName(error.Type()), message);
            // Without a message there is no body to judge, so this is reported as a plain network
            // failure to both sides.
            if (message.empty()) {
                fail(BillingStatus::NetworkFailed);
                pending.TrySetResult(CreateTransactionResult::Error(CreateTransactionError::NetworkFailure));
                return;
            }
            const auto verdict = VerdictOf(message);
            if (!verdict)
                Logger::Info("TarvoIAPService.ValidateTransaction: JsonDeserialize error: {0}",
                             "the error body is no verification response");
            // The game hears TransactionError for any error with a message, but the library's
            // result depends on the verdict. A body that decodes to Invalid gives
            // InvalidTransaction; {"message": "busy"} decodes to Retry and gives NetworkFailure,
            // and so does a body that is not JSON.
            fail(BillingStatus::TransactionError);
            pending.TrySetResult(CreateTransactionResult::Error(verdict == MobilePurchaseVerificationStatus::Invalid
                                                                    ? CreateTransactionError::InvalidTransaction
                                                                    : CreateTransactionError::NetworkFailure));
        });
    // Usually still open at this point; it completes when one of the callbacks above has run.
    return pending.GetTask();
}

TarvoIAPService::ResultTask TarvoIAPService::FailedTransaction(std::shared_ptr<const TransactionData>,
                                                               std::optional<PassthroughData>)
{
    return Refused<InAppPurchaseServiceResult>(NoFailedTransactions);
}

// Reports an empty response, so no unconsumed purchases are ever supplied from this side.
Task<FetchUnconsumedResult> TarvoIAPService::FetchUnconsumed(std::optional<std::string>)
{
    return Task<FetchUnconsumedResult>::FromResult(FetchUnconsumedResult::Error(FetchUnconsumedError::EmptyResponse));
}

// Succeeds with empty data, unlike the refusals around it, so the library does not take the
// missing feature for a failure.
TarvoIAPService::ResultTask TarvoIAPService::GetSubscriptionIntroductoryPricingStatus()
{
    return ResultTask::FromResult(InAppPurchaseServiceResult::Success({}));
}

TarvoIAPService::ResultTask TarvoIAPService::FetchTransactionHistory(int, int, TransactionStatus, std::string)
{
    return Refused<InAppPurchaseServiceResult>("History not available");
}

Task<Corvane::Core::Result<>> TarvoIAPService::SubscriptionReclaim(std::string)
{
    return Refused<Corvane::Core::Result<>>("No Apple restore action available in the game");
}

Task<Corvane::Core::Result<>> TarvoIAPService::SubscriptionReclaim(std::vector<VariantMap>)
{
    return Refused<Corvane::Core::Result<>>("No Google Play restore action available in the game");
}

Task<RestorePurchasesResult> TarvoIAPService::Reclaim(std::optional<std::string>,
                                                      std::optional<std::vector<VariantMap>>)
{
    return Refused<RestorePurchasesResult>("No reclaim action available in the game");
}

// Both subscription queries give the same refusal; the catalogue marks each product as no
// subscription.
Task<Corvane::Core::Result<SubscriptionsById, Corvane::Core::ErrorCode>>
TarvoIAPService::GetUserSubscriptionsInformation(bool)
{
    return Refused<Corvane::Core::Result<SubscriptionsById, Corvane::Core::ErrorCode>>(NoSubscriptions);
}

Task<Corvane::Core::Result<SubscriptionList, Corvane::Core::ErrorCode>> TarvoIAPService::GetUserSubscriptions(bool)
{
    return Refused<Corvane::Core::Result<SubscriptionList, Corvane::Core::ErrorCode>>(NoSubscriptions);
}

Task<Corvane::Core::Result<MakeWebPurchaseResult, Corvane::Core::ErrorCode>>
TarvoIAPService::MakeWebPurchase(std::string, std::string, std::string, std::string, bool, bool, std::string,
                                 std::optional<VariantMap>, std::string)
{
    return Refused<Corvane::Core::Result<MakeWebPurchaseResult, Corvane::Core::ErrorCode>>(
        "MakeWebPurchase Web Request task was cancelled or faulted.");
}

TarvoIAPService::ResultTask TarvoIAPService::GetConfig(std::string)
{
    return Refused<InAppPurchaseServiceResult>("No config available.");
}

Task<VStoreDataResult> TarvoIAPService::GetCountryOfPurchase(std::string, std::optional<std::string>)
{
    return Refused<VStoreDataResult>("No country of purchase available in the game");
}

// Passes every user with empty data, in line with InitializePurchase, whose screen result is also
// a fixed success.
TarvoIAPService::ResultTask TarvoIAPService::ScreenUser(std::string, std::optional<double>)
{
    return ResultTask::FromResult(InAppPurchaseServiceResult::Success({}));
}

} // namespace Quadrel::Core

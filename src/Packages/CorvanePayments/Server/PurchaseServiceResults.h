/*
 * Gives the purchase operations their answer types: plain structs of data, joined by Core::Result
 * to an error enum or to Core::ErrorCode. Adapters and server code fill the structs, and callers
 * look at the success side or the error side. The ToString methods of the lists give a count and
 * those of single records an id, a URI or a status, while StoreProducts and ServiceResponse print
 * their whole content.
 */
#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvanePayments/Model/PurchasableItem.h"
#include "Packages/CorvanePayments/Model/StoreProduct.h"
#include "Packages/CorvanePayments/Model/WebStoreRecords.h"
#include "Runtime/DateTime.h"

#include <map>
#include <string>
#include <vector>

// The results of the purchase server's operations.

namespace Corvane::Payments::IAP {

/// A server's JSON answer.
struct ServiceResponse
{
    Core::VariantMap Response;

    std::string ToString() const { return Core::Variant(Response).ToString(); }
};

using InAppPurchaseServiceResult = Core::Result<ServiceResponse, Core::ErrorCode>;
using SubscriptionIntroductoryPricingEligibilityResult = InAppPurchaseServiceResult;

// Pending stands among the errors, so a transaction that is still pending reaches the caller on
// the unsuccessful side of CreateTransactionResult.
enum class CreateTransactionError { NoUserAuth = 1, Pending = 202, InvalidTransaction = 428, NetworkFailure = 500 };
// The enumerators are listed a second time here, so one added to the enum is not in this list
// until it is written in as well.
QUADREL_ENUM(CreateTransactionError, NoUserAuth, Pending, InvalidTransaction, NetworkFailure)

struct CreatedTransaction
{
    std::string TransactionId;
    std::string PurchaseRequestId;
    std::optional<PurchasableItem> Item;
    Core::VariantMap Metadata;

    std::string ToString() const
    {
        // Item and Metadata are left out of the text.
        return "[TransactionId=" + TransactionId + ", PurchaseRequestId=" + PurchaseRequestId + "]";
    }
};

using CreateTransactionResult = Core::Result<CreatedTransaction, CreateTransactionError>;

struct RestoredPurchase
{
    std::string ProductId;
    std::string Type;
    std::string TransactionId;
};

// Wraps the list so that the success value has a ToString of its own, which gives the count and no
// transaction ids.
struct RestoredPurchases
{
    std::vector<RestoredPurchase> Purchases;

    std::string ToString() const { return std::to_string(Purchases.size()) + " restored purchases"; }
};

using RestorePurchasesResult = Core::Result<RestoredPurchases, Core::ErrorCode>;

// Country and currency may each be absent, and the text shows neither of them.
struct VStoreData
{
    std::string VStoreURI;
    std::optional<std::string> CountryOfPurchase;
    std::optional<std::string> Currency;

    std::string ToString() const { return "[VStoreURI=" + VStoreURI + "]"; }
};

using VStoreDataResult = Core::Result<VStoreData, Core::ErrorCode>;

// The numbers are written out, so the order of the enumerators can change without changing a code.
enum class FetchUnconsumedError {
    RequestFailed = -2100,
    EmptyResponse = -2110,
    InvalidResponse = -2120,
    NoUserAuth = 1,
    UnsupportedStore = 403,
};
QUADREL_ENUM(FetchUnconsumedError, RequestFailed, EmptyResponse, InvalidResponse, NoUserAuth, UnsupportedStore)

struct UnconsumedTransaction
{
    std::string TransactionId;
    std::string TransactionDate;
    std::string ReceiptData;
    std::string RequestId;
    // Held as a date-time, while TransactionDate stays the text it came as.
    Runtime::DateTime RequestDate;
    std::string ProductId;
    Core::VariantMap Metadata;
};

struct UnconsumedTransactions
{
    std::vector<UnconsumedTransaction> Transactions;

    std::string ToString() const { return std::to_string(Transactions.size()) + " unconsumed transactions"; }
};

using FetchUnconsumedResult = Core::Result<UnconsumedTransactions, FetchUnconsumedError>;

/// The answer to a consumption, not an error code.
enum class ConsumeResult { Successful = 200, Failed = 500, Unfulfilled = 403, BadRequest = 422 };
QUADREL_ENUM(ConsumeResult, Successful, Failed, Unfulfilled, BadRequest)

enum class FetchStoreProductsError {
    EmptyResponse = -2210,
    InvalidResponse = -2220,
    // AppleStore answers with this when the reply is not a JSON object; AmazonStore answers
    // InvalidResponse in the same case.
    CouldNotReachStore = -2230,
    InvalidRequest = -2240,
};
QUADREL_ENUM(FetchStoreProductsError, EmptyResponse, InvalidResponse, CouldNotReachStore, InvalidRequest)

struct StoreProducts
{
    std::vector<StoreProduct> Valid;
    // Not only malformed products: AmazonStore also puts a repeat of a valid product here.
    std::vector<StoreProduct> Invalid;

    std::string ToString() const;
};

using FetchStoreProductsResult = Core::Result<StoreProducts, FetchStoreProductsError>;

/// The store's products by product id, for an adapter that answers with maps.
struct StoreProductsById
{
    // A map keeps one product per id, so a repeated id cannot show up twice here as it can in the
    // lists of StoreProducts.
    std::map<std::string, StoreProduct> Valid;
    std::map<std::string, StoreProduct> Invalid;

    std::string ToString() const
    {
        return std::to_string(Valid.size()) + " products, " + std::to_string(Invalid.size()) + " invalid";
    }
};

using FetchDictionaryStoreProductsResult = Core::Result<StoreProductsById, FetchStoreProductsError>;

/// The purchase server's codes for a restore. The contract names them; no operation answers with them.
enum class ReclaimResult {
    NoUserAuth = 1,
    Successful = 200,
    Forbidden = 403,
    ReceiptNotFound = 404,
    InvalidReceipt = 422,
    NetworkFailure = 500,
};
QUADREL_ENUM(ReclaimResult, NoUserAuth, Successful, Forbidden, ReceiptNotFound, InvalidReceipt, NetworkFailure)

/// "FetchStoreProductsResult: [ IsSuccessful = ..." with the products or the error.
std::string DescribeFetchStoreProductsResult(const FetchStoreProductsResult& result);

// Same content as SubscriptionList but one entry per key; both print the same text for the same
// count.
struct SubscriptionsById
{
    std::map<std::string, SubscriptionInfo> Subscriptions;
    std::string ToString() const { return std::to_string(Subscriptions.size()) + " subscriptions"; }
};

struct SubscriptionList
{
    std::vector<SubscriptionInfo> Subscriptions;
    std::string ToString() const { return std::to_string(Subscriptions.size()) + " subscriptions"; }
};

/// The web store's answer to a payment: its HTTP status and its object.
struct MakeWebPurchaseResult
{
    // Both codes lie in the HTTP success range, so a check for 2xx alone does not tell these two
    // answers from a plain 200.
    static constexpr int ReviewState = 201;
    static constexpr int RequiresAuthAction = 202;

    // 0 is no HTTP status, so it marks a result that was never filled in.
    int StatusCode = 0;
    Core::VariantMap Response;

    std::string ToString() const { return "[StatusCode=" + std::to_string(StatusCode) + "]"; }
};

/// The form of every date-time sent to the purchase server, in UTC: 2024-03-01T12:00:05Z.
inline constexpr std::string_view UtcDateFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";

/// 2024-03-01T12:00:05Z: the value in UTC.
std::string FormatDateTime(Runtime::DateTime value);

} // namespace Corvane::Payments::IAP

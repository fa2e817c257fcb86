#pragma once

#include "Packages/CorvanePayments/Model/PurchasableItem.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Runtime/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

/// What the text forms print in place of a receipt, a signature or a purchase token, so that no log line and no
/// tracked failure message carries one.
inline constexpr std::string_view MaskedSecret = "<masked>";

struct FailedData
{
    TransactionErrorType Error = TransactionErrorType::PurchaseError;
    std::string ErrorMessage;

    /// The event code of the same value; throws for a value outside the enumeration.
    static PurchaseErrorType EventArgErrorType(TransactionErrorType error);
    std::string ToString() const;
};

struct AmazonData
{
    std::string UserId;
    bool Sandbox = false;

    std::string ToString() const;
};

struct GooglePlayData
{
    std::string Signature;
    std::string PackageName;
    std::int64_t PurchaseTime = 0;
    std::string PurchaseToken;

    /// Signature and token masked.
    std::string ToString() const;
};

struct SimulatorData
{
    Runtime::DateTime DelayedUntil;

    std::string ToString() const;
};

struct DirectPayData
{
    std::string Vendor;

    std::string ToString() const { return "Vendor: " + Vendor; }
};

/// The store's purchase: its transaction (order) id, its receipt, its date and the store's own part.
class PurchaseData
{
public:
    PurchaseData(std::string transactionId, std::string receiptData, std::string date) :
        TransactionId(std::move(transactionId)), ReceiptData(std::move(receiptData)), Date(std::move(date))
    {}

    std::string TransactionId;
    std::string ReceiptData;
    std::string Date;
    std::optional<AmazonData> Amazon;
    std::optional<GooglePlayData> GooglePlay;
    std::optional<SimulatorData> Simulator;
    std::optional<DirectPayData> DirectPay;

    /// Sets the id only when there is none yet.
    bool SetTransactionId(const std::string& transactionId);
    /// Receipt, signature and token masked.
    std::string ToString() const;
};

/// The purchase request that the purchase server names for a transaction.
struct RequestData
{
    std::string RequestId;
    Core::VariantMap Metadata;
    std::optional<PurchasableItem> Item;
};

/// One answer of the store about a purchase: its product, its state, and why it failed, the store's purchase and
/// the request it belongs to where these are known. Shared, so that the validation can fill in the server's ids.
class TransactionData
{
public:
    TransactionData(std::string productId, TransactionState state, std::shared_ptr<const FailedData> failed = nullptr,
                    std::shared_ptr<PurchaseData> purchase = nullptr) :
        ProductId(std::move(productId)), State(state), Failed(std::move(failed)), Purchase(std::move(purchase))
    {}

    std::string ProductId;
    TransactionState State;
    std::shared_ptr<const FailedData> Failed;
    std::shared_ptr<PurchaseData> Purchase;
    std::optional<RequestData> Request;

    const std::string& SanitizedProductId() const;

    /// This transaction when it is completed or has no purchase; otherwise a completed copy that keeps the purchase,
    /// the failure and the request.
    std::shared_ptr<TransactionData> ToCompleted(const std::shared_ptr<TransactionData>& self) const;
    bool SetTransactionId(const std::string& transactionId);
    void SetRequest(std::optional<RequestData> request) { Request = std::move(request); }

    /// Same product and state, and the same failure and purchase objects; the request does not count.
    bool operator==(const TransactionData& other) const;
    std::string ToString() const;

private:
    mutable std::optional<std::string> _sanitizedProductId;
};

using TransactionPtr = std::shared_ptr<TransactionData>;

} // namespace Corvane::Payments::IAP

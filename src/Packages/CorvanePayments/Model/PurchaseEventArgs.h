#pragma once

#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/CorvanePayments/Model/PurchaseRequest.h"

#include <optional>
#include <string>

// The data of the purchaser's purchase events.

namespace Corvane::Payments::IAP {

struct PurchaseEventArgs
{
    std::string ProductId;
    std::optional<PurchaseRequestInfo> RequestInfo;

    std::string ToString() const;
};

struct PurchaseFailedEventArgs : PurchaseEventArgs
{
    PurchaseErrorType Error = PurchaseErrorType::PurchaseError;
    std::string ErrorMessage;

    std::string ToString() const;
};

struct PurchaseCanceledEventArgs : PurchaseEventArgs
{};

struct PurchaseWarningEventArgs : PurchaseEventArgs
{
    std::string WarningMessage;

    std::string ToString() const;
};

struct GooglePlayEventData
{
    std::string Signature;
};

struct DirectPayEventData
{
    std::string Vendor;
};

/// A purchase that the server has validated; the game credits it and finishes it by its transaction id.
struct PurchaseCompleteEventArgs : PurchaseEventArgs
{
    PurchaseCompleteEventArgs() = default;
    /// `GooglePlay` only for a non-empty signature, `DirectPay` only for a non-empty vendor.
    PurchaseCompleteEventArgs(std::string productId, std::optional<PurchaseRequestInfo> requestInfo,
                              std::string transactionId, std::string receiptData, std::string date,
                              const std::string& signature, const std::string& vendor);

    std::string TransactionId;
    std::string ReceiptData;
    std::string Date;
    std::optional<GooglePlayEventData> GooglePlay;
    std::optional<DirectPayEventData> DirectPay;

    /// Receipt and signature masked.
    std::string ToString() const;
};

struct PurchasePendingEventArgs : PurchaseCompleteEventArgs
{
    using PurchaseCompleteEventArgs::PurchaseCompleteEventArgs;

    bool WillComplete = false;
};

struct PurchasePendingApprovalEventArgs : PurchaseCompleteEventArgs
{
    using PurchaseCompleteEventArgs::PurchaseCompleteEventArgs;
};

} // namespace Corvane::Payments::IAP

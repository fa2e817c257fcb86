/*
 * Holds one parsed purchase reply and the tests that classify it. Parse fills the fields,
 * SetPurchaseRequestData may then add the request's product and item, and the predicates combine
 * the codes to tell the outcomes apart. They are computed from the current fields on every call,
 * and they are not a partition, so the order in which a caller asks them can matter.
 */
#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvanePayments/Model/PurchaseRequest.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

/// One purchase reply of the Google Play billing plug-in.
struct PurchaseGoogleCallbackResponse
{
    // ResultCode and ResponseCode use separate scales, so equal numbers differ in meaning: 0 is
    // cancelled as a ResultCode but OK as a ResponseCode, and -1 is OK as the first but unknown as
    // the second.
    static constexpr int ResultOk = -1;
    static constexpr int ResultCancelled = 0;
    static constexpr int BillingResponseResultFeatureNotSupported = -2;
    static constexpr int BillingResponseResultUnknown = -1;
    static constexpr int BillingResponseResultOk = 0;
    static constexpr int BillingResponseResultUserCanceled = 1;
    static constexpr int BillingResponseResultServiceUnavailable = 2;
    static constexpr int BillingResponseResultBillingUnavailable = 3;
    static constexpr int BillingResponseResultItemUnavailable = 4;
    static constexpr int BillingResponseResultDeveloperError = 5;
    static constexpr int BillingResponseResultError = 6;
    static constexpr int BillingResponseResultItemAlreadyOwned = 7;
    static constexpr int BillingResponseResultItemNotOwned = 8;
    static constexpr int BillingResponseResultNetworkError = 12;
    static constexpr int PurchaseStateUnknown = 0;
    static constexpr int PurchaseStatePurchased = 1;
    static constexpr int PurchaseStatePending = 2;

    bool Status = false;
    int ResultCode = 0;
    int ResponseCode = -1;
    std::optional<std::string> ProductId;
    std::optional<std::string> RequestId;
    std::optional<std::string> OrderId;
    std::optional<std::string> PackageName;
    std::optional<std::string> PurchaseToken;
    std::optional<std::string> PurchaseData;
    std::optional<std::string> Signature;
    int PurchaseState = 0;
    std::int64_t PurchaseTime = 0;
    // Stays null until SetPurchaseRequestData is called; Parse fills neither this nor Item.
    std::shared_ptr<PurchaseRequest> Request;
    int ErrorCode = 0;
    std::optional<std::string> ErrorMessage;
    bool DoNotCreateTransaction = false;
    bool OldGooglePlayVersion = false;
    std::optional<PurchasableItem> Item;

    /// Throws for purchase data that has neither an order id nor a purchase token.
    static PurchaseGoogleCallbackResponse Parse(const Core::VariantMap* reply);
    static PurchaseGoogleCallbackResponse Parse(const std::string& reply);

    void SetPurchaseRequestData(std::shared_ptr<PurchaseRequest> request);

    bool IsPurchaseSuccess() const
    {
        // All three must agree: Status true, ResultCode -1 and ResponseCode 0. Parse clears Status
        // when the purchase data is unreadable, so that case fails here whatever the codes say.
        return Status && ResultCode == ResultOk && ResponseCode == BillingResponseResultOk;
    }
    bool IsPurchaseCancelled() const
    {
        // Status is not consulted, since a cancelled reply may carry no purchase data and Parse
        // then sets it to false. ResultCode -1 or 0 with ResponseCode 1 matches.
        return (ResultCode == ResultOk || ResultCode == ResultCancelled) &&
               ResponseCode == BillingResponseResultUserCanceled;
    }
    bool IsPurchaseAlreadyOwned() const
    {
        return ResultCode == ResultCancelled && ResponseCode == BillingResponseResultItemAlreadyOwned;
    }
    bool IsGooglePlayTooOld() const
    {
        // The flag alone is not enough; it counts only together with ResultCode 0 and ResponseCode
        // 5.
        return OldGooglePlayVersion && ResultCode == ResultCancelled &&
               ResponseCode == BillingResponseResultDeveloperError;
    }
    // Looks at neither Status nor ResponseCode, so a reply with ResultCode -1, ResponseCode 0 and
    // PurchaseState 2 can be both pending and successful.
    bool IsPurchaseStatePending() const { return ResultCode == ResultOk && PurchaseState == PurchaseStatePending; }
    bool IsPurchaseFailed() const
    {
        return !(Status && ResponseCode == BillingResponseResultUserCanceled && Item.has_value());
    }

    /// The purchase time in the purchase server's date form; empty when it cannot be written.
    std::string ISO8601_PurchaseTime() const;
    /// Purchase data, signature and token masked.
    std::string ToString() const;
};

} // namespace Corvane::Payments::IAP

#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

/// The server's check of a store receipt. The receipt and its purchase token are credentials of the purchase.
class MobilePurchaseVerificationRequest final : public FormRequest
{
public:
    MobilePurchaseVerificationRequest(std::string clientOs, std::string clientAppVersion, std::string platform);

    bool ShouldLogRequest() const override { return false; }

    void SetUserId(std::string value) { AddParameter("uid", std::move(value)); }
    void SetPaymentKey(std::string value) { AddParameter("payment_key", std::move(value)); }
    void SetTransactionId(std::string value) { AddParameter("transaction_id", std::move(value)); }
    /// "json": the store's order as one compact object.
    void SetAndroidJson(const std::string& orderId, const std::string& packageName, const std::string& productId,
                        const std::string& purchaseToken);
};

} // namespace Quadrel::Core

/*
 * Describes a purchase verification for the social network's payments, whose URL also carries a
 * fixed route. The setters add their parameters one by one, and a setter that is not called leaves
 * its parameter out.
 */
#pragma once

#include "Core/Remote/Web/Store/PurchaseVerificationRequest.h"

#include <string>

namespace Quadrel::Core {

/// The social network's payment callback; the signed request is a credential.
class FacebookPurchaseVerificationRequest final : public PurchaseVerificationRequest
{
public:
    bool ShouldLogRequest() const override { return false; }
    WebUrlBuilder GetUrlBuilder(const std::string& baseUrl) const override;

    void SetSignedRequest(std::string value) { AddParameter("signed_request", std::move(value)); }
    void SetPaymentId(std::string value) { AddParameter("payment_id", std::move(value)); }
    void SetStatus(std::string value) { AddParameter("status", std::move(value)); }
    void SetProductId(std::string value) { AddParameter("product_id", std::move(value)); }
};

} // namespace Quadrel::Core

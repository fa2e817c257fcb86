#pragma once

#include "Core/Remote/Web/WebRequest.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The store's catalogue; each setter adds its parameter in the order of the calls.
class FetchProductsRequest final : public GetRequest
{
public:
    FetchProductsRequest() : GetRequest("product/mobile") {}

    void SetClientOs(std::string value) { AddParameter("client_os", std::move(value)); }
    void SetUserId(std::string value) { AddParameter("uid", std::move(value)); }
    void SetGroupId(std::string value) { AddParameter("group_id", std::move(value)); }
    void SetIsAlmostFreeActive(bool value) { AddParameter("is_almost_free_active", value); }
    void SetStoreLayout(std::int32_t value) { AddParameter("store_layout", value); }
};

/// Asks before a purchase whether the player may buy; its two values travel in the query of the POST.
class FraudCheckRequest final : public FormRequest
{
public:
    FraudCheckRequest(std::string clientOs, std::string productId, std::string uid);

    WebUrlBuilder GetUrlBuilder(const std::string& baseUrl) const override;
    const std::string& Uid() const { return _uid; }
    const std::string& ProductId() const { return _productId; }

private:
    std::string _clientOs;
    std::string _productId;
    std::string _uid;
};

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

class PurchaseVerificationRequest : public FormRequest
{
public:
    PurchaseVerificationRequest() : FormRequest("npe/callback.php") {}
};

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

/// The payment summary, signed with the payment salt over uid and time.
class PaymentInfoRequest final : public GetRequest
{
public:
    PaymentInfoRequest(const std::string& uid, const std::string& salt, std::int64_t unixSeconds);
};

class CampaignStatusRequest final : public GetRequest
{
public:
    CampaignStatusRequest(std::string uid, std::string campaign, std::string clientOs, std::string clientAppVersion);
};

class JustForYouCampaignClaimRequest final : public FormRequest
{
public:
    JustForYouCampaignClaimRequest() : FormRequest("for_you/reward") {}
    bool ShouldAcceptIfResponseIsEmpty() const override { return true; }
};

} // namespace Quadrel::Core

/*
 * Fills the store's requests with their parameters. Constructors and setters put values into the
 * parameter map, where a repeated name throws, while the two GetUrlBuilder overrides extend the
 * base class's URL with query parameters. Those query values stay out of the map, so GetParameters
 * and ToJsonString do not show them.
 */
#include "Core/Remote/Web/Store/StoreRequests.h"

#include "Core/Utils/Util.h"
#include "Platform/Json/JsonValue.h"

namespace Quadrel::Core {

// The uid is only kept for Uid() to return; it goes into neither the query nor the form here.
FraudCheckRequest::FraudCheckRequest(std::string clientOs, std::string productId, std::string uid) :
    FormRequest("fraud"), _clientOs(std::move(clientOs)), _productId(std::move(productId)), _uid(std::move(uid))
{}

WebUrlBuilder FraudCheckRequest::GetUrlBuilder(const std::string& baseUrl) const
{
    auto builder = FormRequest::GetUrlBuilder(baseUrl);
    // The fields are passed without a move because this method is const and must give the same URL
    // on a further call.
    builder.AddParameter("client_os", _clientOs).AddParameter("product_id", _productId);
    return builder;
}

MobilePurchaseVerificationRequest::MobilePurchaseVerificationRequest(std::string clientOs, std::string clientAppVersion,
                                                                     std::string platform) :
    FormRequest("purchase/mobile/callback")
{
    AddParameter("client_os", std::move(clientOs));
    AddParameter("client_app_version", std::move(clientAppVersion));
    AddParameter("platform", std::move(platform));
}

void MobilePurchaseVerificationRequest::SetAndroidJson(const std::string& orderId, const std::string& packageName,
                                                       const std::string& productId, const std::string& purchaseToken)
{
    Platform::JsonValue json{Platform::JsonValue::Members{}};
    json.Set("orderId", orderId);
    json.Set("packageName", packageName);
    json.Set("productId", productId);
    json.Set("purchaseToken", purchaseToken);
    // The whole order travels as one text parameter, so the outer form sees a JSON string and not
    // four fields.
    AddParameter("json", json.ToString());
}

WebUrlBuilder FacebookPurchaseVerificationRequest::GetUrlBuilder(const std::string& baseUrl) const
{
    auto builder = PurchaseVerificationRequest::GetUrlBuilder(baseUrl);
    builder.AddParameter("route", "order_status/update");
    return builder;
}

PaymentInfoRequest::PaymentInfoRequest(const std::string& uid, const std::string& salt, std::int64_t unixSeconds) :
    GetRequest("purchase_info")
{
    // One text serves both the parameter and the hash. For uid "42", salt "s" and second
    // 1700000000 the hash covers "42s1700000000"; another order or number format would change it.
    const std::string time = std::to_string(unixSeconds);
    AddParameter("time", time);
    AddParameter("uid", uid);
    AddParameter("hash", Util::Md5(uid + salt + time));
}

CampaignStatusRequest::CampaignStatusRequest(std::string uid, std::string campaign, std::string clientOs,
                                             std::string clientAppVersion) : GetRequest("product/campaign/status")
{
    AddParameter("uid", std::move(uid));
    AddParameter("campaign", std::move(campaign));
    AddParameter("client_os", std::move(clientOs));
    AddParameter("client_app_version", std::move(clientAppVersion));
}

} // namespace Quadrel::Core

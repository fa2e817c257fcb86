/*
 * Builds the form that reports a mobile purchase. The constructor sets the three client fields,
 * and SetAndroidJson packs the four values of an order into one further parameter.
 */
#include "Core/Remote/Web/Store/MobilePurchaseVerificationRequest.h"

#include "Platform/Json/JsonValue.h"

namespace Quadrel::Core {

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
    // AddParameter throws on a name that is already set, so SetAndroidJson can run only once per
    // request.
    AddParameter("json", json.ToString());
}

} // namespace Quadrel::Core

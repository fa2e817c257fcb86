/*
 * Turns a billing reply into a typed response in two passes: first the outer reply with its codes,
 * then the purchase data, which is itself JSON text held inside a field of that reply. Parsing
 * also settles the order id, deriving one from the purchase token when the store gave none. The
 * caller can then attach the matching purchase request, which fills in what the reply left open.
 * The remaining functions format the result for transactions and for logs.
 */
#include "Packages/CorvanePayments/Stores/PurchaseGoogleCallbackResponse.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvanePayments/Server/PurchaseServiceResults.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Runtime/Exception.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantMap;

PurchaseGoogleCallbackResponse PurchaseGoogleCallbackResponse::Parse(const std::string& reply)
{
    // The dictionary pointer belongs to this variant, so the variant must stay alive until the
    // other overload has read it.
    const Variant parsed = Core::Json::Deserialize(reply);
    return Parse(parsed.AsDictionary());
}

PurchaseGoogleCallbackResponse PurchaseGoogleCallbackResponse::Parse(const VariantMap* reply)
{
    PurchaseGoogleCallbackResponse response;
    // A reply without a dictionary gives the default response: Status false, ResultCode 0 and
    // ResponseCode -1, which satisfies neither the success nor the cancelled test.
    if (!reply)
        return response;
    response.Status = CollectionsUtil::GetBool(*reply, "status", false);
    response.ResultCode = CollectionsUtil::GetInt(*reply, "RESULT_CODE", 0);
    // The fallback is -1 because 0 means OK on this scale; a reply lacking the code must not look
    // like a success.
    response.ResponseCode = CollectionsUtil::GetInt(*reply, "RESPONSE_CODE", -1);
    response.RequestId = CollectionsUtil::FindString(*reply, "request_id");
    response.PurchaseData = CollectionsUtil::FindString(*reply, "INAPP_PURCHASE_DATA");
    response.Signature = CollectionsUtil::FindString(*reply, "INAPP_DATA_SIGNATURE");
    response.PurchaseState = CollectionsUtil::GetInt(*reply, "INAPP_PURCHASE_STATE", 0);
    response.ErrorCode = CollectionsUtil::GetInt(*reply, "errorCode", 0);
    response.ErrorMessage = CollectionsUtil::FindString(*reply, "errorMessage");
    response.DoNotCreateTransaction = CollectionsUtil::GetBool(*reply, "no_transaction", false);
    response.OldGooglePlayVersion = CollectionsUtil::GetBool(*reply, "OLD_GOOGLE_PLAY_VERSION", false);

    const Variant purchase = Core::Json::Deserialize(response.PurchaseData.value_or(""));
    const VariantMap* fields = purchase.AsDictionary();
    // Without readable purchase data the reply cannot count as a success, so Status is cleared
    // even if the plug-in sent true. The codes, request id and error text read above are kept,
    // which still lets callers recognise a cancellation.
    if (!fields) {
        response.Status = false;
        return response;
    }
    response.ProductId = CollectionsUtil::FindString(*fields, "productId");
    response.PackageName = CollectionsUtil::FindString(*fields, "packageName");
    response.PurchaseToken = CollectionsUtil::FindString(*fields, "purchaseToken");
    response.PurchaseTime = CollectionsUtil::GetLong(*fields, "purchaseTime", 0);
    response.OrderId = CollectionsUtil::FindString(*fields, "orderId");
    // An order id that is missing or empty is replaced by the SHA-1 of the purchase token in hex,
    // 40 characters long. The same token gives the same id again, so a repeated reply keeps its
    // identity.
    if (!response.OrderId || response.OrderId->empty()) {
        if (!response.PurchaseToken)
            throw Runtime::ArgumentException("The purchase data has neither an order id nor a purchase token");
        response.OrderId = Platform::ToHex(Platform::Sha1(*response.PurchaseToken));
    }
    return response;
}

// Values already present win over those of the request. A null request clears the stored one but
// leaves ProductId and Item as they were.
void PurchaseGoogleCallbackResponse::SetPurchaseRequestData(std::shared_ptr<PurchaseRequest> request)
{
    Request = std::move(request);
    if (!Request)
        return;
    if (!ProductId)
        ProductId = Request->ProductId;
    if (!Item)
        Item = Request->Item;
}

std::string PurchaseGoogleCallbackResponse::ISO8601_PurchaseTime() const
{
    try {
        // Integer division turns milliseconds into whole seconds: 1700000000999 becomes
        // 1700000000.
        return FormatDateTime(Runtime::DateTime::FromUnixSeconds(PurchaseTime / 1000));
    } catch (const std::exception&) {
        return {};
    }
}

std::string PurchaseGoogleCallbackResponse::ToString() const
{
    // The token and signature print as the mask even when absent, and the purchase data is left
    // out entirely.
    const std::string masked(MaskedSecret);
    return "[ Status=" + std::string(Status ? "True" : "False") + ", ResultCode=" + std::to_string(ResultCode) +
           ", ResponseCode=" + std::to_string(ResponseCode) + ", ProductId=" + ProductId.value_or("") +
           ", RequestId=" + RequestId.value_or("") + ", OrderId=" + OrderId.value_or("") +
           ", PackageName=" + PackageName.value_or("") + ", PurchaseToken=" + masked + ", Signature=" + masked +
           ", PurchaseState=" + std::to_string(PurchaseState) + ", ErrorCode=" + std::to_string(ErrorCode) +
           ", ErrorMessage=" + ErrorMessage.value_or("") +
           ", OldGooglePlayVersion=" + (OldGooglePlayVersion ? "True" : "False");
}

} // namespace Corvane::Payments::IAP

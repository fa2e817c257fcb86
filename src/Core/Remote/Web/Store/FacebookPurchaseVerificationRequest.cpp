/*
 * Adds the fixed route of the payment callback to the verification URL.
 */
#include "Core/Remote/Web/Store/FacebookPurchaseVerificationRequest.h"

#include "Core/Remote/Web/Store/PurchaseVerificationRequest.h"

namespace Quadrel::Core {

WebUrlBuilder FacebookPurchaseVerificationRequest::GetUrlBuilder(const std::string& baseUrl) const
{
    // The qualified call runs the base version; an unqualified one would recurse without end.
    auto builder = PurchaseVerificationRequest::GetUrlBuilder(baseUrl);
    builder.AddParameter("route", "order_status/update");
    return builder;
}

} // namespace Quadrel::Core

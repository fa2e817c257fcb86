/*
 * Keeps the purchase check's values as members until the URL is built, then adds two of them to
 * it.
 */
#include "Core/Remote/Web/Store/FraudCheckRequest.h"

namespace Quadrel::Core {

FraudCheckRequest::FraudCheckRequest(std::string clientOs, std::string productId, std::string uid) :
    FormRequest("fraud"), _clientOs(std::move(clientOs)), _productId(std::move(productId)), _uid(std::move(uid))
{}

WebUrlBuilder FraudCheckRequest::GetUrlBuilder(const std::string& baseUrl) const
{
    auto builder = FormRequest::GetUrlBuilder(baseUrl);
    // The uid stays out of the URL here and is there to read through Uid().
    builder.AddParameter("client_os", _clientOs).AddParameter("product_id", _productId);
    return builder;
}

} // namespace Quadrel::Core

#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core

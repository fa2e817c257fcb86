#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The payment summary, signed with the payment salt over uid and time.
class PaymentInfoRequest final : public GetRequest
{
public:
    PaymentInfoRequest(const std::string& uid, const std::string& salt, std::int64_t unixSeconds);
};

} // namespace Quadrel::Core

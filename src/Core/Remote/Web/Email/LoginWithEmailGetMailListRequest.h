#pragma once

#include "Core/Remote/Web/Email/EmailQueryRequest.h"

#include <string>

namespace Quadrel::Core {

class LoginWithEmailGetMailListRequest final : public EmailQueryRequest
{
public:
    explicit LoginWithEmailGetMailListRequest(std::string deviceId) :
        EmailQueryRequest("link_email/device/emails", "device_id", std::move(deviceId))
    {}
};

} // namespace Quadrel::Core

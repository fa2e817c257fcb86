/*
 * Asks "partner/channels" with the client OS and the build number, an integer that goes out under
 * "client_app_version".
 */
#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

class PartnerCheckRequest final : public GetRequest
{
public:
    PartnerCheckRequest(std::string clientOs, std::int32_t buildNumber) : GetRequest("partner/channels")
    {
        AddParameter("client_os", std::move(clientOs));
        AddParameter("client_app_version", buildNumber);
    }
};

} // namespace Quadrel::Core

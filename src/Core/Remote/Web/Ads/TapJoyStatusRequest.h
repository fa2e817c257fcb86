#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <string>

namespace Quadrel::Core {

class TapJoyStatusRequest final : public GetRequest
{
public:
    TapJoyStatusRequest(std::string appVersion, std::string deviceType) : GetRequest("tapjoy/status")
    {
        AddParameter("client_app_version", std::move(appVersion));
        AddParameter("device_type", std::move(deviceType));
    }
};

} // namespace Quadrel::Core

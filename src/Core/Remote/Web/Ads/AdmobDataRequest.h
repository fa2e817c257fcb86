#pragma once

#include "Core/Remote/Web/GetRequest.h"

#include <string>

namespace Quadrel::Core {

class AdmobDataRequest final : public GetRequest
{
public:
    AdmobDataRequest(std::string uid, std::string deviceType) : GetRequest("ad/watch_to_earn")
    {
        AddParameter("uid", std::move(uid));
        AddParameter("device_type", std::move(deviceType));
    }
};

} // namespace Quadrel::Core

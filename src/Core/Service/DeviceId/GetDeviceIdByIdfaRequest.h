/*
 * A lookup request that is ready to send once constructed, its hash derived from both arguments.
 */
#pragma once

#include "Core/Service/DeviceId/IdentityPlatformRequest.h"

#include <string>

namespace Quadrel::Core {

class GetDeviceIdByIdfaRequest final : public IdentityPlatformRequest
{
public:
    GetDeviceIdByIdfaRequest(const std::string& idfa, const std::string& salt);
};

} // namespace Quadrel::Core

/*
 * A save request that ties an advertising id to a vendor id, complete once constructed.
 */
#pragma once

#include "Core/Service/DeviceId/IdentityPlatformRequest.h"

#include <string>

namespace Quadrel::Core {

class SaveIdfaRequest final : public IdentityPlatformRequest
{
public:
    SaveIdfaRequest(const std::string& idfa, const std::string& vendorId, const std::string& salt);
};

} // namespace Quadrel::Core

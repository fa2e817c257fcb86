/*
 * Builds the `get_by_idfa` form in steps: construction sets the action, while the caller supplies
 * the id and a hash it has already computed.
 */
#pragma once

#include "Core/Service/DeviceId/IdentityPlatformRequest.h"

#include <string>

namespace Quadrel::Core {

class GetDeviceIdRequest final : public IdentityPlatformRequest
{
public:
    GetDeviceIdRequest() { AddParameter("action", std::string("get_by_idfa")); }
    void SetIdfa(std::string value) { AddParameter("idfa", std::move(value)); }
    void SetHash(std::string value) { AddParameter("hash", std::move(value)); }
};

} // namespace Quadrel::Core

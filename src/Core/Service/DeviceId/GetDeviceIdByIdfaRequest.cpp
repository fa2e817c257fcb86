/*
 * Builds a complete `get_by_idfa` form in its constructor, with the hash taken over the salt
 * followed by the id.
 */
#include "Core/Service/DeviceId/GetDeviceIdByIdfaRequest.h"

#include "Core/Service/DeviceId/IdentityPlatformRequest.h"

namespace Quadrel::Core {

GetDeviceIdByIdfaRequest::GetDeviceIdByIdfaRequest(const std::string& idfa, const std::string& salt)
{
    AddParameter("action", std::string("get_by_idfa"));
    AddParameter("idfa", idfa);
    AddParameter("hash", HashOf(salt, idfa));
}

} // namespace Quadrel::Core

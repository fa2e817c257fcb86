/*
 * Builds a complete `save_idfa` form in its constructor; the vendor id is sent as `device_id`, and
 * the hash is taken over salt and advertising id.
 */
#include "Core/Service/DeviceId/SaveIdfaRequest.h"

#include "Core/Service/DeviceId/IdentityPlatformRequest.h"

namespace Quadrel::Core {

SaveIdfaRequest::SaveIdfaRequest(const std::string& idfa, const std::string& vendorId, const std::string& salt)
{
    AddParameter("action", std::string("save_idfa"));
    AddParameter("idfa", idfa);
    AddParameter("device_id", vendorId);
    AddParameter("hash", HashOf(salt, idfa));
}

} // namespace Quadrel::Core

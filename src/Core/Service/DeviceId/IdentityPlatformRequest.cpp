/*
 * Computes the request hash as MD5 over salt and id joined without a separator: "ab" and "cd" hash
 * "abcd".
 */
#include "Core/Service/DeviceId/IdentityPlatformRequest.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

std::string IdentityPlatformRequest::HashOf(const std::string& salt, const std::string& idfa)
{
    return Util::Md5(salt + idfa);
}

} // namespace Quadrel::Core

/*
 * Computes the web login's device digest, which enters a request only when passed to SetHash.
 */
#include "Core/Remote/Web/Login/WebLoginRequest.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

namespace Quadrel::Core {

std::string WebLoginRequest::HashOf(const std::string& deviceId, const std::string& salt)
{
    return Platform::ToHex(Platform::Md5(deviceId + salt));
}

} // namespace Quadrel::Core

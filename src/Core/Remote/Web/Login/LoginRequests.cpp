/*
 * Fills in the sign-in requests: the version check's parameters, the web login's device digest and
 * the token calls' paths.
 */
#include "Core/Remote/Web/Login/LoginRequests.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

namespace Quadrel::Core {

PreLoginRequest::PreLoginRequest(std::string version, std::string platform)
{
    AddParameter("version", std::move(version));
    AddParameter("platform", std::move(platform));
}

std::string WebLoginRequest::HashOf(const std::string& deviceId, const std::string& salt)
{
    return Platform::ToHex(Platform::Md5(deviceId + salt));
}

// This path is also the initial one, so assigning it matters only after another token setter has
// changed it.
void FPTRequest::SetAccessToken(std::string value)
{
    AddParameter("access_token", std::move(value));
    _endPoint = "fpt/token/facebook";
}

void FPTRequest::SetAuthToken(std::string value)
{
    AddParameter("auth_token", std::move(value));
    _endPoint = "fpt/token/facebook-limited";
}

// SetEmail adds the address alone; it is this call that moves the path away from the Facebook
// default.
void FPTRequest::SetEmailToken(std::string value)
{
    AddParameter("email_token", std::move(value));
    _endPoint = "fpt/token/email";
}

} // namespace Quadrel::Core

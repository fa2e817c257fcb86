/*
 * Gives the pre-login check its two query parameters, both fixed at construction.
 */
#include "Core/Remote/Web/Login/PreLoginRequest.h"

namespace Quadrel::Core {

PreLoginRequest::PreLoginRequest(std::string version, std::string platform)
{
    AddParameter("version", std::move(version));
    AddParameter("platform", std::move(platform));
}

} // namespace Quadrel::Core

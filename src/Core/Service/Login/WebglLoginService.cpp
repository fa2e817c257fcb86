#include "Core/Service/Login/WebglLoginService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Login/LoginService.h"

namespace Quadrel::Core {

void WebglLoginService::Logout()
{
    Logger::Info("You can not log out from webgl client");
}

void WebglLoginService::LogoutAndPrepareLogin(LoginType)
{
    Logger::Info("You can not log out from webgl client");
}

} // namespace Quadrel::Core

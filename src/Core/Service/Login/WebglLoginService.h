#pragma once

#include "Core/Service/Login/LoginService.h"

namespace Quadrel::Core {

/// The login service of a web build: it always signs in through the social network and cannot log out.
class WebglLoginService final : public LoginService
{
public:
    using LoginService::LoginService;

    LoginType GetLoginType() const override { return LoginType::Facebook; }
    void Logout() override;
    void LogoutAndPrepareLogin(LoginType newLoginType) override;
};

} // namespace Quadrel::Core

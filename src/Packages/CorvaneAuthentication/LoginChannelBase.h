#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Task.h"

#include <memory>
#include <vector>

namespace Corvane::Authentication {

/// The app's adapter for one outside sign-in: it signs the player in and answers the login for the identity service.
class LoginChannelBase : public virtual Object
{
public:
    using LoginResult = Core::Result<LoginCredentials, LoginChannelErrorInfo>;
    using LogoutResult = Core::Result<LoginChannelErrorInfo>;

    virtual AuthenticationMethod Method() const = 0;
    virtual bool SupportsFrictionless() const = 0;
    virtual Task<bool> IsAuthenticated() = 0;
    virtual Task<LoginResult> Login() = 0;
    virtual Task<LoginResult> LoginFrictionless() = 0;
    virtual Task<LogoutResult> Logout() = 0;
    virtual std::optional<std::string> AuthenticationToken() const { return std::nullopt; }
};

/// The channels that the app gives the package; this game gives none.
using LoginChannels = std::vector<std::shared_ptr<LoginChannelBase>>;

} // namespace Corvane::Authentication

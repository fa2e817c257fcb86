#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Runtime/IDisposable.h"

#include <string>

namespace Corvane::Services {

/// Signs the service client in with a JWT and tells its listeners when that session expires.
class JwtLoginProviderBase : public IDisposable
{
public:
    virtual Task<Core::Result<ServiceClientJwtError>> LoginWithJwt(std::string jwt) = 0;
    virtual void Logout() = 0;

    /// Every listener runs whatever another throws.
    Event<> SessionExpired;

protected:
    void RaiseSessionExpired() { SessionExpired.RaiseGuarded(); }
};

} // namespace Corvane::Services

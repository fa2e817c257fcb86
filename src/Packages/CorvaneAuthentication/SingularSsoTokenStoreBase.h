#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Runtime/IDisposable.h"

#include <optional>

namespace Corvane::Authentication {

/// At most one shared sign-in token.
class SingularSsoTokenStoreBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }
    virtual std::optional<SsoTokenInfo> Get() = 0;
    virtual void Save(const SsoTokenInfo& ssoTokenInfo) = 0;
    virtual void Delete() = 0;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication

/*
 * Sets the contract for keeping shared sign-in tokens: read them all, save one, delete by user
 * account or clear, with the public Dispose routed to the protected overload.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Runtime/IDisposable.h"

#include <vector>

namespace Corvane::Authentication {

/// The shared sign-in tokens of maker user accounts.
class SsoTokenStoreBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }
    virtual std::vector<SsoTokenInfo> Get() = 0;
    virtual void Save(const SsoTokenInfo& ssoTokenInfo) = 0;
    virtual void Delete(Vyid vyid) = 0;
    virtual void DeleteAll() = 0;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication

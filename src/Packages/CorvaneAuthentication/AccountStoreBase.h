#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Runtime/IDisposable.h"

#include <optional>
#include <vector>

namespace Corvane::Authentication {

/// Every maker account signed in on this device. The last used one is the one whose token was issued last.
class AccountStoreBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }
    virtual std::optional<AccountDetails> GetLastUsedAccount() = 0;
    virtual std::vector<AccountDetails> GetAccounts() = 0;
    virtual void Save(const AccountDetails& accountDetails) = 0;
    virtual void Delete(std::int64_t deviceId) = 0;
    virtual void DeleteAll() = 0;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication

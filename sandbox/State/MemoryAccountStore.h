#pragma once

#include "AccountStore.h"

#include <map>

namespace Sandbox {

/// An account store that lives as long as the process, for tests that set accounts and tokens up by hand. It is used
/// from one thread.
class MemoryAccountStore final : public IAccountStore
{
public:
    /// Makes an account with the given balance.
    Account& Create(std::int64_t uid, std::string name, std::int64_t chips);
    /// A web token and the secret that goes with it, as a web login hands them out.
    void IssueToken(std::int64_t uid, std::string token, std::string secret = "h");

    std::optional<std::int64_t> UserOfToken(std::string_view token) const override;
    bool CheckGameSignIn(std::int64_t uid, std::string_view webToken, std::string_view secret) const override;
    std::optional<Account> Find(std::int64_t uid) const override;
    void Save(const Account& account) override;
    bool Update(std::int64_t uid, const std::function<void(Account&)>& change) override;
    std::vector<Account> All() const override;

private:
    std::map<std::int64_t, Account> _accounts;
    struct Issued
    {
        std::int64_t Uid = 0;
        std::string Secret;
    };
    std::map<std::string, Issued, std::less<>> _tokens;
};

} // namespace Sandbox

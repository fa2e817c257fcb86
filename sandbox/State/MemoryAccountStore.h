#pragma once

#include "AccountStore.h"

#include <map>

namespace Sandbox {

/// An account store that lives as long as the process, for tests that set accounts and tokens up by hand. It is used
/// from one thread.
class MemoryAccountStore final : public IAccountStore
{
public:
    /// Makes an account with the given balance and a token that signs it in.
    Account& Create(std::int64_t uid, std::string name, std::int64_t chips);
    void IssueToken(std::int64_t uid, std::string token);

    std::optional<std::int64_t> UserOfToken(std::string_view token) const override;
    std::optional<Account> Find(std::int64_t uid) const override;
    void Save(const Account& account) override;
    bool Update(std::int64_t uid, const std::function<void(Account&)>& change) override;
    std::vector<Account> All() const override;

private:
    std::map<std::int64_t, Account> _accounts;
    std::map<std::string, std::int64_t, std::less<>> _tokens;
};

} // namespace Sandbox

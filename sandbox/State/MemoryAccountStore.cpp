/*
 * Keeps accounts and tokens in two maps without locks or files. Tokens are the keys of their own
 * map, so one user can hold several at a time, and issuing a token does not require that its
 * account exists.
 */
#include "MemoryAccountStore.h"

#include "State.h"

namespace Sandbox {

Account& MemoryAccountStore::Create(std::int64_t uid, std::string name, std::int64_t chips)
{
    Account& account = _accounts[uid];
    // An account already stored under this uid is replaced whole. The returned reference stays
    // valid while others are added, as a map does not move its elements.
    account = Account{.Uid = uid, .Name = std::move(name), .Chips = chips};
    return account;
}

void MemoryAccountStore::IssueToken(std::int64_t uid, std::string token, std::string secret)
{
    // Issuing the same token text again hands it to the new user and secret.
    _tokens[std::move(token)] = {uid, std::move(secret)};
}

std::optional<std::int64_t> MemoryAccountStore::UserOfToken(std::string_view token) const
{
    const auto found = _tokens.find(token);
    if (found == _tokens.end())
        return std::nullopt;
    return found->second.Uid;
}

bool MemoryAccountStore::CheckGameSignIn(std::int64_t uid, std::string_view webToken, std::string_view secret) const
{
    const auto found = _tokens.find(webToken);
    return found != _tokens.end() && found->second.Uid == uid && SameSecret(found->second.Secret, secret);
}

std::optional<Account> MemoryAccountStore::Find(std::int64_t uid) const
{
    const auto found = _accounts.find(uid);
    if (found == _accounts.end())
        return std::nullopt;
    return found->second;
}

void MemoryAccountStore::Save(const Account& account)
{
    _accounts[account.Uid] = account;
}

bool MemoryAccountStore::Update(std::int64_t uid, const std::function<void(Account&)>& change)
{
    const auto found = _accounts.find(uid);
    if (found == _accounts.end())
        return false;
    // Works on the stored record itself, so no second save is needed.
    change(found->second);
    return true;
}

std::vector<Account> MemoryAccountStore::All() const
{
    std::vector<Account> accounts;
    accounts.reserve(_accounts.size());
    for (const auto& [uid, account] : _accounts)
        accounts.push_back(account);
    return accounts;
}

} // namespace Sandbox

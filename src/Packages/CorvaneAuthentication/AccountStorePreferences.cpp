#include "Packages/CorvaneAuthentication/AccountStorePreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Runtime/Console.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

namespace Corvane::Authentication::Impl {

namespace {

std::optional<std::int64_t> InstallId(const AccountDetails& account)
{
    return account.Install ? account.Install->Identifier : std::nullopt;
}

} // namespace

AccountStorePreferences::AccountStorePreferences(std::shared_ptr<Core::PreferencesBase> preferences, std::string appId,
                                                 std::string preferencesKey) :
    _list(std::move(preferences), appId, preferencesKey, "accounts")
{}

std::vector<AccountDetails> AccountStorePreferences::GetAccounts()
{
    if (_isDisposed)
        return {};
    return _list.Read();
}

std::optional<AccountDetails> AccountStorePreferences::GetLastUsedAccount()
{
    const std::vector<AccountDetails> accounts = GetAccounts();
    if (accounts.empty())
        return std::nullopt;
    // An entry without a token counts as issued at the epoch, so any entry with one comes after it.
    const auto issued = [](const AccountDetails& account) {
        return account.Token ? account.Token->IssuedAt : DateTime::UnixEpoch();
    };
    const AccountDetails* chosen = &accounts.front();
    for (const AccountDetails& account : accounts)
        if (issued(account) > issued(*chosen))
            chosen = &account;
    return *chosen;
}

void AccountStorePreferences::Save(const AccountDetails& accountToSave)
{
    if (_isDisposed)
        return;
    std::vector<AccountDetails> accounts = _list.Read();
    bool replaced = false;
    for (AccountDetails& account : accounts)
        if (InstallId(account) == InstallId(accountToSave)) {
            account = accountToSave;
            replaced = true;
        }
    if (!replaced)
        accounts.push_back(accountToSave);
    _list.Write(accounts);
}

void AccountStorePreferences::Delete(std::int64_t deviceId)
{
    if (_isDisposed)
        return;
    std::vector<AccountDetails> accounts = _list.Read();
    std::erase_if(accounts, [deviceId](const AccountDetails& account) { return InstallId(account) == deviceId; });
    _list.Write(accounts);
}

void AccountStorePreferences::DeleteAll()
{
    if (!_isDisposed)
        _list.Clear();
}

void AccountStorePreferences::Dispose(bool disposing)
{
    if (disposing)
        _isDisposed = true;
}

} // namespace Corvane::Authentication::Impl

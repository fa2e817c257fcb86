#pragma once

#include "Packages/CorvaneAuthentication/AccountStoreBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/PreferenceList.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Authentication {

namespace Impl {

/// The accounts as one JSON array in the preferences.
class AccountStorePreferences final : public AccountStoreBase
{
public:
    using AccountStoreBase::Dispose;
    static constexpr std::string_view DefaultPreferencesKey = "corvane_accounts_v2";

    AccountStorePreferences(std::shared_ptr<Core::PreferencesBase> preferences, std::string appId,
                            std::string preferencesKey = std::string(DefaultPreferencesKey));

    std::optional<AccountDetails> GetLastUsedAccount() override;
    std::vector<AccountDetails> GetAccounts() override;
    void Save(const AccountDetails& accountToSave) override;
    void Delete(std::int64_t deviceId) override;
    void DeleteAll() override;
    const std::string& PreferencesKey() const { return _list.Key(); }

protected:
    void Dispose(bool disposing) override;

private:
    PreferenceList<AccountDetails> _list;
    bool _isDisposed = false;
};

} // namespace Impl

} // namespace Corvane::Authentication

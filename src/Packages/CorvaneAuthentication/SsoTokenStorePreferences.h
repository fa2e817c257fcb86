/*
 * Declares a token store that delegates storage to a PreferenceList and adds a disposed state on
 * top of it.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/PreferenceList.h"
#include "Packages/CorvaneAuthentication/SsoTokenStoreBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Authentication {

namespace Impl {

/// The shared sign-in tokens as one JSON array in the preferences, matched by user account.
class SsoTokenStorePreferences final : public SsoTokenStoreBase
{
public:
    using SsoTokenStoreBase::Dispose;
    // Used when the constructor gets no key; with a changed text, tokens saved under the old one
    // would no longer be found.
    static constexpr std::string_view DefaultPreferencesKey = "corvane_sso_tokens_v2";

    SsoTokenStorePreferences(std::shared_ptr<Core::PreferencesBase> preferences, std::string appId,
                             std::string preferencesKey = std::string(DefaultPreferencesKey));

    std::vector<SsoTokenInfo> Get() override;
    void Save(const SsoTokenInfo& ssoTokenInfo) override;
    void Delete(Vyid vyid) override;
    void DeleteAll() override;
    const std::string& PreferencesKey() const { return _list.Key(); }

protected:
    void Dispose(bool disposing) override;

private:
    PreferenceList<SsoTokenInfo> _list;
    // Set by Dispose and not reset. The stored tokens themselves stay in the preferences, and
    // PreferencesKey goes on answering.
    bool _isDisposed = false;
};

} // namespace Impl

} // namespace Corvane::Authentication

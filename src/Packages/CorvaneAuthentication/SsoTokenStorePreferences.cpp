/*
 * Keeps the token list in the preferences by reading it whole, changing the copy and writing it
 * whole again. Tokens are matched by user id, so saving replaces the entry of the same user. After
 * Dispose, reads are empty and changes are dropped.
 */
#include "Packages/CorvaneAuthentication/SsoTokenStorePreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Platform/Host/Services.h"
#include "Runtime/Console.h"

namespace Corvane::Authentication::Impl {

namespace {

// Gives none when the token has no user or its user has no id.
std::optional<Vyid> UserId(const SsoTokenInfo& info)
{
    return info.User ? info.User->Id : std::nullopt;
}

} // namespace

SsoTokenStorePreferences::SsoTokenStorePreferences(std::shared_ptr<Core::PreferencesBase> preferences,
                                                   std::string appId, std::string preferencesKey) :
    _list(std::move(preferences), appId, preferencesKey, "sign-in tokens")
{}

std::vector<SsoTokenInfo> SsoTokenStorePreferences::Get()
{
    if (_isDisposed)
        return {};
    return _list.Read();
}

void SsoTokenStorePreferences::Save(const SsoTokenInfo& ssoTokenInfo)
{
    if (_isDisposed)
        return;
    std::vector<SsoTokenInfo> tokens = _list.Read();
    bool replaced = false;
    // Two tokens without a user id compare equal, so saving one replaces the other.
    for (SsoTokenInfo& token : tokens)
        if (UserId(token) == UserId(ssoTokenInfo)) {
            token = ssoTokenInfo;
            replaced = true;
        }
    if (!replaced)
        tokens.push_back(ssoTokenInfo);
    _list.Write(tokens);
}

void SsoTokenStorePreferences::Delete(Vyid vyid)
{
    if (_isDisposed)
        return;
    std::vector<SsoTokenInfo> tokens = _list.Read();
    // An absent id never equals a given one, so tokens without a user id stay.
    std::erase_if(tokens, [&](const SsoTokenInfo& token) { return UserId(token) == vyid; });
    _list.Write(tokens);
}

void SsoTokenStorePreferences::DeleteAll()
{
    if (!_isDisposed)
        _list.Clear();
}

void SsoTokenStorePreferences::Dispose(bool disposing)
{
    if (disposing)
        _isDisposed = true;
}

} // namespace Corvane::Authentication::Impl

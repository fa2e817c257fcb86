#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneCore/Storage/Preferences.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JavaObject;
}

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

class SsoTokenStoreFactoryBase : public virtual Object
{
public:
    virtual std::shared_ptr<SsoTokenStoreBase> CreateTokenStore(std::shared_ptr<Core::PreferencesBase> preferences,
                                                                std::string appId, bool disableSso) = 0;
};

namespace Impl {

/// A JSON array of records under one preference key ("{key}_{app id}"), rewritten whole on every change. A value
/// that cannot be read is logged, without its text, and counts as an empty list, so that one damaged value does not
/// stop every later sign-in.
template <class Record> class PreferenceList
{
public:
    PreferenceList(std::shared_ptr<Core::PreferencesBase> preferences, const std::string& appId,
                   const std::string& preferencesKey, std::string_view what);

    bool IsConfigured() const { return _preferences != nullptr; }
    std::vector<Record> Read() const;
    void Write(const std::vector<Record>& records) const;
    void Clear() const;
    const std::string& Key() const { return _key; }

private:
    std::shared_ptr<Core::PreferencesBase> _preferences;
    std::string _key;
    std::string _what;
};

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

/// The shared sign-in tokens as one JSON array in the preferences, matched by user account.
class SsoTokenStorePreferences final : public SsoTokenStoreBase
{
public:
    using SsoTokenStoreBase::Dispose;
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
    bool _isDisposed = false;
};

/// Keeps nothing: the shared sign-in is switched off.
class SsoTokenStoreNoOp final : public SsoTokenStoreBase
{
public:
    using SsoTokenStoreBase::Dispose;
    std::vector<SsoTokenInfo> Get() override { return {}; }
    void Save(const SsoTokenInfo&) override {}
    void Delete(Vyid) override {}
    void DeleteAll() override {}

protected:
    void Dispose(bool) override {}
};

/// The device's shared store, kept by the platform's sign-in controller through the Java bridge. Every failure of
/// the bridge is swallowed.
class SsoTokenStoreAndroid final : public SsoTokenStoreBase
{
public:
    using SsoTokenStoreBase::Dispose;
    static constexpr std::string_view ControllerClass = "com.corvane.authentication.sso.novum.SsoControllerNovum";

    /// Nothing is kept when the bridge has no such class.
    SsoTokenStoreAndroid();

    std::vector<SsoTokenInfo> Get() override;
    void Save(const SsoTokenInfo& ssoTokenInfo) override;
    void Delete(Vyid vyid) override;
    void DeleteAll() override;

protected:
    void Dispose(bool disposing) override;

private:
    std::shared_ptr<Platform::JavaObject> _controller;
    bool _isDisposed = false;
};

/// Keeps one token in a store that can hold many: saving replaces whatever was there.
class SingularSsoTokenStoreWrappingMultiple final : public SingularSsoTokenStoreBase
{
public:
    using SingularSsoTokenStoreBase::Dispose;
    explicit SingularSsoTokenStoreWrappingMultiple(std::shared_ptr<SsoTokenStoreBase> implementation);

    std::optional<SsoTokenInfo> Get() override;
    void Save(const SsoTokenInfo& ssoTokenInfo) override;
    void Delete() override;

protected:
    void Dispose(bool disposing) override;

private:
    std::shared_ptr<SsoTokenStoreBase> _implementation;
    bool _isDisposed = false;
};

/// The no-operation store when the shared sign-in is off, the platform's when this build has one, else the
/// preference store.
class SsoTokenStoreFactory final : public SsoTokenStoreFactoryBase
{
public:
    /// Registers the platform's store; a build that has none leaves it unregistered.
    static void RegisterPlatformStore(std::function<std::shared_ptr<SsoTokenStoreBase>()> make);

    std::shared_ptr<SsoTokenStoreBase> CreateTokenStore(std::shared_ptr<Core::PreferencesBase> preferences,
                                                        std::string appId, bool disableSso) override;
};

} // namespace Impl

} // namespace Corvane::Authentication

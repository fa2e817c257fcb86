#include "Packages/CorvaneAuthentication/AccountStores.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Runtime/Console.h"
#include "Runtime/Format.h"

namespace Corvane::Authentication::Impl {

using Core::Variant;

namespace {

template <class Record> std::optional<Record> ParseRecord(const Variant& value)
{
    return Record::Parse(value);
}

std::function<std::shared_ptr<SsoTokenStoreBase>()>& PlatformStore()
{
    static std::function<std::shared_ptr<SsoTokenStoreBase>()> make;
    return make;
}

} // namespace

template <class Record>
PreferenceList<Record>::PreferenceList(std::shared_ptr<Core::PreferencesBase> preferences, const std::string& appId,
                                       const std::string& preferencesKey, std::string_view what) : _what(what)
{
    Core::MultiPreconditions checks;
    checks.NotNull(preferences, "preferences");
    checks.NotNullOrEmpty(appId, "appId");
    checks.NotNullOrEmpty(preferencesKey, "preferencesKey");
    if (!checks.IsSuccessful())
        return;
    _preferences = std::move(preferences);
    _key = Runtime::Format("{0}_{1}", preferencesKey, appId);
}

template <class Record> std::vector<Record> PreferenceList<Record>::Read() const
{
    if (!_preferences)
        return {};
    const std::string text = _preferences->GetString(_key, "");
    if (text.empty())
        return {};
    try {
        const Variant parsed = Core::Json::Deserialize(text);
        const Core::VariantList* array = parsed.AsList();
        if (!array)
            throw Exception("not an array");
        std::vector<Record> records;
        for (const Variant& element : *array)
            if (auto record = ParseRecord<Record>(element))
                records.push_back(std::move(*record));
        return records;
    } catch (const std::exception&) {
        // The stored text holds secrets: only the key goes to the log.
        Runtime::Console::Warning(
            Runtime::Format("The stored {0} under \"{1}\" could not be read; they are left out", _what, _key));
        return {};
    }
}

template <class Record> void PreferenceList<Record>::Write(const std::vector<Record>& records) const
{
    if (!_preferences)
        return;
    Core::VariantList array;
    for (const Record& record : records)
        array.push_back(record.ToJson());
    _preferences->SetString(_key, Core::Json::Serialize(array));
    _preferences->Save();
}

template <class Record> void PreferenceList<Record>::Clear() const
{
    if (!_preferences)
        return;
    _preferences->DeleteKey(_key);
    _preferences->Save();
}

template class PreferenceList<AccountDetails>;
template class PreferenceList<SsoTokenInfo>;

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

namespace {

std::optional<std::int64_t> InstallId(const AccountDetails& account)
{
    return account.Install ? account.Install->Identifier : std::nullopt;
}

} // namespace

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

SsoTokenStorePreferences::SsoTokenStorePreferences(std::shared_ptr<Core::PreferencesBase> preferences,
                                                   std::string appId, std::string preferencesKey) :
    _list(std::move(preferences), appId, preferencesKey, "sign-in tokens")
{}

namespace {

std::optional<Vyid> UserId(const SsoTokenInfo& info)
{
    return info.User ? info.User->Id : std::nullopt;
}

} // namespace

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

SsoTokenStoreAndroid::SsoTokenStoreAndroid()
{
    try {
        if (const auto bridge = Platform::Find<Platform::JavaBridge>())
            _controller = bridge->NewObject(ControllerClass);
    } catch (const std::exception&) {
        _controller = nullptr;
    }
}

std::vector<SsoTokenInfo> SsoTokenStoreAndroid::Get()
{
    std::vector<SsoTokenInfo> tokens;
    if (_isDisposed || !_controller)
        return tokens;
    try {
        for (const std::string& text : _controller->Call("get").AsStrings())
            // An empty entry names no token and is left out, so that nobody reads it as one.
            if (auto info = SsoTokenInfo::Parse(text))
                tokens.push_back(std::move(*info));
    } catch (const std::exception&) {
    }
    return tokens;
}

void SsoTokenStoreAndroid::Save(const SsoTokenInfo& ssoTokenInfo)
{
    if (_isDisposed || !_controller)
        return;
    try {
        _controller->Call("save", {ssoTokenInfo.ToString()});
    } catch (const std::exception&) {
    }
}

void SsoTokenStoreAndroid::Delete(Vyid vyid)
{
    if (_isDisposed || !_controller)
        return;
    try {
        _controller->Call("delete", {vyid.Value()});
    } catch (const std::exception&) {
    }
}

void SsoTokenStoreAndroid::DeleteAll()
{
    if (_isDisposed || !_controller)
        return;
    try {
        _controller->Call("deleteAll");
    } catch (const std::exception&) {
    }
}

void SsoTokenStoreAndroid::Dispose(bool disposing)
{
    if (!disposing || _isDisposed)
        return;
    _isDisposed = true;
    try {
        if (_controller)
            _controller->Call("close");
    } catch (const std::exception&) {
    }
    _controller = nullptr;
}

SingularSsoTokenStoreWrappingMultiple::SingularSsoTokenStoreWrappingMultiple(
    std::shared_ptr<SsoTokenStoreBase> implementation)
{
    if (Core::Preconditions::NotNull(implementation, "implementation"))
        _implementation = std::move(implementation);
}

std::optional<SsoTokenInfo> SingularSsoTokenStoreWrappingMultiple::Get()
{
    if (_isDisposed || !_implementation)
        return std::nullopt;
    const std::vector<SsoTokenInfo> tokens = _implementation->Get();
    if (tokens.empty())
        return std::nullopt;
    const auto issued = [](const SsoTokenInfo& info) { return info.Sso ? info.Sso->IssuedAt : DateTime::UnixEpoch(); };
    const SsoTokenInfo* chosen = &tokens.front();
    for (const SsoTokenInfo& token : tokens)
        if (issued(token) > issued(*chosen))
            chosen = &token;
    return *chosen;
}

void SingularSsoTokenStoreWrappingMultiple::Save(const SsoTokenInfo& ssoTokenInfo)
{
    if (_isDisposed || !_implementation)
        return;
    _implementation->DeleteAll();
    _implementation->Save(ssoTokenInfo);
}

void SingularSsoTokenStoreWrappingMultiple::Delete()
{
    if (!_isDisposed && _implementation)
        _implementation->DeleteAll();
}

void SingularSsoTokenStoreWrappingMultiple::Dispose(bool disposing)
{
    if (!disposing || _isDisposed)
        return;
    _isDisposed = true;
    if (_implementation)
        _implementation->Dispose();
}

void SsoTokenStoreFactory::RegisterPlatformStore(std::function<std::shared_ptr<SsoTokenStoreBase>()> make)
{
    PlatformStore() = std::move(make);
}

std::shared_ptr<SsoTokenStoreBase>
SsoTokenStoreFactory::CreateTokenStore(std::shared_ptr<Core::PreferencesBase> preferences, std::string appId,
                                       bool disableSso)
{
    if (disableSso)
        return New<SsoTokenStoreNoOp>();
    if (PlatformStore())
        if (auto store = PlatformStore()())
            return store;
    return New<SsoTokenStorePreferences>(std::move(preferences), std::move(appId));
}

} // namespace Corvane::Authentication::Impl

#include "Packages/CorvaneAuthentication/ProtectedPreferences.h"

#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Exception.h"

namespace Corvane::Authentication {

ProtectedPreferences::ProtectedPreferences(std::shared_ptr<Core::PreferencesBase> inner,
                                           std::shared_ptr<Platform::ProtectedStore> store) :
    _inner(std::move(inner)), _store(std::move(store))
{
    if (!_inner || !_store)
        throw ArgumentException(_inner ? "store" : "inner");
}

std::string ProtectedPreferences::GetString(std::string_view key, std::string_view defaultVal)
{
    if (!_inner->HasKey(key))
        return std::string(defaultVal);
    std::string stored = _inner->GetString(key, defaultVal);
    if (!Platform::ProtectedStore::IsProtected(stored))
        return stored;
    return _store->Unprotect(stored).value_or(std::string(defaultVal));
}

void ProtectedPreferences::SetString(std::string_view key, std::string_view val)
{
    _inner->SetString(key, _store->Protect(val));
}

} // namespace Corvane::Authentication

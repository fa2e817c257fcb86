#include "Packages/CorvaneAuthentication/ProtectedPreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Console.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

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
    if (auto opened = _store->Unprotect(stored))
        return std::move(*opened);
    // Tampered with, or sealed under a key this install no longer has: only the key goes to the log.
    Runtime::Console::Warning(
        Runtime::Format("The sealed value under \"{0}\" could not be opened; it is read as missing", key));
    return std::string(defaultVal);
}

void ProtectedPreferences::SetString(std::string_view key, std::string_view val)
{
    _inner->SetString(key, _store->Protect(val));
}

} // namespace Corvane::Authentication

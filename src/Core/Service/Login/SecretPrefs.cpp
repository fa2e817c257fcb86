#include "Core/Service/Login/SecretPrefs.h"

#include "Core/Preferences/IPrefs.h"
#include "Platform/Storage/ProtectedStore.h"

namespace Quadrel::Core {

std::optional<std::string> SecretPrefs::Read(std::string_view key) const
{
    const auto stored = _prefs.GetString(key, std::nullopt);
    if (!stored || !Platform::ProtectedStore::IsProtected(*stored))
        return stored;
    return _store.Unprotect(*stored);
}

void SecretPrefs::Write(std::string_view key, const std::string& value)
{
    _prefs.SetString(key, _store.Protect(value));
}

} // namespace Quadrel::Core

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class ProtectedStore;
}

namespace Quadrel::Core {

class IPrefs;

/// Preference values that are credentials: sealed by the platform's protected store before they are written, and
/// opened when read. A value written in the clear by an older build is still read, and is sealed when next written.
class SecretPrefs
{
public:
    SecretPrefs(IPrefs& prefs, Platform::ProtectedStore& store) : _prefs(prefs), _store(store) {}

    /// Absent when the key is not stored or its sealed value cannot be opened on this install.
    std::optional<std::string> Read(std::string_view key) const;
    void Write(std::string_view key, const std::string& value);

private:
    IPrefs& _prefs;
    Platform::ProtectedStore& _store;
};

} // namespace Quadrel::Core

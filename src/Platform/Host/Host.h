#pragma once

#include <filesystem>

namespace Platform {

struct HostOptions
{
    std::filesystem::path DataFolder{};
    std::filesystem::path AssetsFolder{};
    /// A settings file to lay over the packaged ones, or empty.
    std::filesystem::path SettingsOverride{};
};

/// Provides the facilities that need nothing but files: `Application`, `Settings`, `DeviceProfile`, `Localization`,
/// `PlayerPreferences`, `ProtectedStore`, `UnkeptData` and an empty `JavaBridge`. Throws `SettingsException` or
/// `FileException` with a message fit for the user.
void InstallHost(const HostOptions& options);

} // namespace Platform

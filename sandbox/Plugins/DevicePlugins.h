#pragma once

#include <filesystem>

namespace Platform {
class JavaBridge;
class Settings;
} // namespace Platform

namespace Sandbox {

/// Defines the kit's Android classes `DeviceInfo` and `AdvertisingIdFetcher`, the Play services that the device facts
/// use, and the activity's files folder, all answering from the device profile.
void DefineDevicePlugins(Platform::JavaBridge& bridge, const Platform::Settings& profile,
                         const std::filesystem::path& filesFolder);

} // namespace Sandbox

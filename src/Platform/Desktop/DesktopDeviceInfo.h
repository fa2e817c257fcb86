#pragma once

#include <filesystem>
#include <string>

namespace Platform {

class JavaBridge;

/// The file of the data folder that keeps the install's device identifier.
inline constexpr std::string_view DeviceIdFileName = "device.id";

/// Defines the Java class "DeviceInfo" that a phone's device facts come through, answered by this machine: a device
/// identifier made once per data folder and kept there (16 hexadecimal digits, as a phone's), the operating system,
/// maker and model of the machine, its locale, time zone, memory and processors, and the phone class of the window
/// (a tablet when the window is closer to square than 3 to 2). A fact that it does not know throws, as a phone's
/// missing method does. An identifier that cannot be kept is reported to `UnkeptData`, when there is one.
void DefineDesktopDeviceInfo(JavaBridge& bridge, const std::filesystem::path& dataFolder);

/// The install's device identifier: read from the data folder, or made and stored there at the first call. When it
/// cannot be stored, the one made serves this run and `kept`, when given, is set to false.
std::string InstallDeviceId(const std::filesystem::path& dataFolder, bool* kept = nullptr);

} // namespace Platform

#pragma once

#include "Platform/Host/Host.h"

#include <string_view>

namespace Platform {

/// The setting that names a PEM file of authorities to trust beside the system's; empty for none.
inline constexpr std::string_view ExtraCertificateAuthorityKey = "ExtraCertificateAuthorityFile";

/// Where the game keeps its data unless the user names another folder.
std::filesystem::path DefaultDataFolder();

/// `InstallHost`, and then the device facts, the network, clipboard, address launcher, share sheet, vibrator and crash
/// reporter of a desktop. Needs a `QGuiApplication` and a running main loop. Throws as `InstallHost` does.
void InstallDesktopHost(const HostOptions& options);

/// Provides the TCP, HTTP and WebSocket clients alone, with the trust that the current settings give.
void InstallDesktopNetwork();

} // namespace Platform

#pragma once

#include "Runtime/Exception.h"

#include <filesystem>
#include <span>
#include <string>

namespace Platform {

/// The command line did not make sense; the message says what to type instead.
QUADREL_EXCEPTION(UsageException, Exception);

/// What the host, standing in for the phone, takes from its command line.
struct DesktopOptions
{
    std::filesystem::path DataFolder;
    std::filesystem::path SettingsOverride;
    /// A link that the app was opened with, or empty.
    std::string Link;
    /// The developer overlay is on: for testers, never in a normal run.
    bool Developer = false;

    /// `[--data-dir DIR] [--settings FILE] [--developer] [LINK]`. Throws `UsageException`.
    static DesktopOptions Parse(std::span<const std::string> arguments);
    static constexpr const char* Usage = "usage: quadrel [--data-dir DIR] [--settings FILE] [--developer] [LINK]";
};

} // namespace Platform

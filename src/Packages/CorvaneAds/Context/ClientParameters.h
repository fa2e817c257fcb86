#pragma once

#include <optional>
#include <string>

namespace Corvane::Ads {

/// The client's identity for the whole run: filled by the ads manager's initialisation, read by the runner's
/// reports, the ads API requests and the device information.
struct ClientParameters
{
    static ClientParameters& Instance();

    std::optional<std::string> AppId;
    std::optional<std::string> AppVersion;
    std::optional<std::string> SdkVersion;
    /// The engine's version.
    std::optional<std::string> NovumVersion;
    int ClientId = 0;
};

} // namespace Corvane::Ads

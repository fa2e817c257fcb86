/*
 * Builds addresses of the privacy portal: a base address from the host's settings, and on top of
 * it a link that carries app, player and PIN.
 */
#include "Packages/CorvaneServices/Compliance/ComplianceUtils.h"

#include "Packages/CorvaneServices/Common/PercentEncoding.h"

#include "Packages/CorvaneCore/Util/Option.h"

#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Corvane::Services {

namespace {

/// A value that stays one query value.
std::string EncodeQueryValue(std::string_view text)
{
    // Together with letters and digits, these four marks are the unreserved characters of a URI.
    return PercentEncode(text, "-._~");
}

} // namespace

std::string ComplianceUtils::PortalUrl()
{
    constexpr std::string_view Fallback = "https://localhost:8444/portal";
    if (const auto settings = Platform::Find<Platform::Settings>())
        return settings->GetString("CorvanePrivacyPortalUrl", std::string(Fallback));
    return std::string(Fallback);
}

std::string ComplianceUtils::PortalUrlAutoLogin(std::string_view appId, std::string_view playerId, std::string_view pin,
                                                std::optional<std::string_view> path,
                                                std::optional<std::string_view> locale)
{
    std::string pathPart = path ? std::string(*path) : std::string();
    // A leading slash is added only where it is missing: "settings" and "/settings" both give
    // "/settings", and an empty path adds nothing.
    if (!pathPart.empty() && !pathPart.starts_with("/"))
        pathPart.insert(0, "/");
    // An empty locale counts as none, so no bare "&locale=" is written.
    const std::string localePart = locale && !locale->empty() ? "&locale=" + EncodeQueryValue(*locale) : std::string();
    return PortalUrl() + "/#/app/" + std::string(appId) + "/player/" + std::string(playerId) + pathPart +
           "?playerPin=" + EncodeQueryValue(pin) + localePart;
}

} // namespace Corvane::Services

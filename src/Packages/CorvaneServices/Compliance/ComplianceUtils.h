#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"

#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

struct ComplianceUtils
{
    /// The privacy portal ("CorvanePrivacyPortalUrl", an https address ending in "/portal").
    static std::string PortalUrl();
    /// The portal's auto-login link; the PIN and the locale are query values, encoded as such.
    static std::string PortalUrlAutoLogin(std::string_view appId, std::string_view playerId, std::string_view pin,
                                          std::optional<std::string_view> path, std::optional<std::string_view> locale);
};

} // namespace Corvane::Services

#pragma once

#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"
#include "Runtime/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

/// Consent platform service template id -> ad network name.
using DpsMappings = std::map<std::string, std::string>;

/// The consent part of the ad decision engine's configuration, or the default used without it.
struct ConsentManagementConfiguration
{
    /// Who manages consent: the ads SDK's own handling, or the outside consent platform.
    enum class Implementation { Corvane = 0, Usercentrics = 1 };

    Implementation Vendor = Implementation::Corvane;
    std::optional<std::string> SettingsId;
    std::optional<std::string> ControllerId;
    /// When the player's consent was last updated on the server side (UTC, from Unix milliseconds).
    std::optional<Runtime::DateTime> LastUpdated;
    bool Enabled = false;
    bool ShouldReprompt = false;
    std::optional<Ads::DpsMappings> DpsMappings;

    ConsentManagementConfiguration() = default;
    ConsentManagementConfiguration(Implementation vendor, std::optional<std::string> settingsId, bool enabled,
                                   bool shouldReprompt, std::optional<Ads::DpsMappings> mappings);

    static ConsentManagementConfiguration GetDefaultConfig() { return {}; }
    bool UsingCmp() const { return Vendor == Implementation::Usercentrics; }
    std::string ToString() const;
};

/// "Corvane" or "Usercentrics".
std::string VendorName(ConsentManagementConfiguration::Implementation vendor);

/// Adds a network's flag; of two services mapped to one network, a denial wins.
void AddConsent(std::map<std::string, bool>& consents, const std::string& network, bool granted);

} // namespace Corvane::Ads

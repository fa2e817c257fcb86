#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

/// Network name -> consent granted, as raised to the game after consent changed.
class ConsentManagementStatus
{
public:
    ConsentManagementStatus() = default;
    /// Each mapped service's flag under its network name; empty when either is missing.
    ConsentManagementStatus(const std::optional<std::vector<ServiceConsent>>& consents,
                            const std::optional<DpsMappings>& mappings);
    /// Every mapped network with one flag.
    ConsentManagementStatus(bool consent, const std::optional<DpsMappings>& mappings);

    const std::map<std::string, bool>& Consents() const { return _consents; }

private:
    std::map<std::string, bool> _consents;
};

} // namespace Corvane::Ads

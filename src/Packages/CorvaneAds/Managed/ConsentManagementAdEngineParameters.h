#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

/// The consent settings that the engine's ad requests carry as targeting.
struct ConsentManagementAdEngineParameters
{
    /// Stored lower-cased.
    void SetVendor(const std::optional<std::string>& vendor);
    const std::optional<std::string>& Vendor() const { return _vendor; }

    bool ShouldCollectConsent = false;
    bool CmpEnabled = false;
    bool CmpShouldReprompt = false;

    /// "custom.cmpVendor" (left out for a missing or blank vendor), "custom.cmpEnable", "custom.cmpShouldReprompt"
    /// and "custom.shouldCollectConsent", made anew at each call.
    Core::VariantMap ParameterKeyValuePairs() const;

private:
    std::optional<std::string> _vendor;
};

} // namespace Corvane::Ads::Managed

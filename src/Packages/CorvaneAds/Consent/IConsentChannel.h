#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementStatus.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// What consent management hands to the running ads SDK: the runner holds consent calls until the SDK has started,
/// passes the rest straight on, and raises the game's consent-changed event.
class IConsentChannel
{
public:
    virtual ~IConsentChannel() = default;

    virtual void ResetConsent() = 0;
    /// `consentJson` is a JSON object of network name -> granted.
    virtual void ApplyConsent(const std::string& consentJson, bool isSubjectToGdpr) = 0;
    /// Lets the ads SDK apply its own consent handling.
    virtual void ApplyDefaultConsent() = 0;
    virtual void SetShouldCollectConsent(bool shouldCollectConsent) = 0;
    virtual void SetConsentManagementConfigAttributes(const std::string& vendor, bool enabled, bool shouldReprompt) = 0;
    /// A reporting event; nothing is sent for an empty attribute object.
    virtual void ReportEvent(const std::string& name, std::int64_t timestampMs, const std::string& attributesJson,
                             bool shouldFlush) = 0;
    virtual void RaiseConsentChanged(const std::optional<ConsentManagementStatus>& status) = 0;
};

} // namespace Corvane::Ads

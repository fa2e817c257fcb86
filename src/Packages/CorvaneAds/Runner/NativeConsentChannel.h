/*
 * Gives consent management an outgoing channel, so that it can depend on the IConsentChannel
 * interface and not on the runners. The class has no fields, which makes its instances
 * interchangeable.
 */
#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementStatus.h"
#include "Packages/CorvaneAds/Consent/IConsentChannel.h"

#include <optional>
#include <string>

namespace Corvane::Ads {

/// What consent management hands the running SDK, through the runner base.
class NativeConsentChannel final : public IConsentChannel
{
public:
    void ResetConsent() override;
    void ApplyConsent(const std::string& consentJson, bool isSubjectToGdpr) override;
    void ApplyDefaultConsent() override;
    void SetShouldCollectConsent(bool shouldCollectConsent) override;
    void SetConsentManagementConfigAttributes(const std::string& vendor, bool enabled, bool shouldReprompt) override;
    // The attributes must be the text of a JSON object; otherwise no event is sent.
    void ReportEvent(const std::string& name, std::int64_t timestampMs, const std::string& attributesJson,
                     bool shouldFlush) override;
    void RaiseConsentChanged(const std::optional<ConsentManagementStatus>& status) override;
};

} // namespace Corvane::Ads

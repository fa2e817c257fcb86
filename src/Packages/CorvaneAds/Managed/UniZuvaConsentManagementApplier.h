#pragma once

#include "Packages/CorvaneAds/Consent/IConsentManagementApplier.h"
#include "Packages/CorvaneAds/Managed/ConsentManagementAdEngineParameters.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

/// Hands consent to the managed engine's mediator and into its ad requests.
class UniZuvaConsentManagementApplier final : public IConsentManagementApplier
{
public:
    /// The consent settings for the engine's ad requests while this applier is the consent manager's; none otherwise.
    static std::optional<Core::VariantMap> CmpAdEngineParameters();
    /// Makes the consent manager build this pair when it is switched to the managed engine.
    static void RegisterWithConsentManager();

    void ResetConsent() override {}
    /// To the managed runner's mediator; nothing without one.
    void ApplyConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) override;
    void SetShouldCollectConsent(bool cmpShouldCollectConsent) override;
    void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                              bool cmpShouldReprompt) override;

    ConsentManagementAdEngineParameters Parameters;
};

} // namespace Corvane::Ads::Managed

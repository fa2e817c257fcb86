/*
 * Turns consent recorded per service template into consent per ad network, under the names the
 * mappings supply, taking either individual service flags or one flag for the whole mapping.
 */
#include "Packages/CorvaneAds/Consent/ConsentManagementStatus.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"

namespace Corvane::Ads {

ConsentManagementStatus::ConsentManagementStatus(const std::optional<std::vector<ServiceConsent>>& consents,
                                                 const std::optional<DpsMappings>& mappings)
{
    if (!consents || !mappings)
        return;
    for (const ServiceConsent& consent : *consents) {
        // A service without a mapping is skipped, so it leaves no entry rather than a false one.
        if (const auto mapped = mappings->find(consent.TemplateId); mapped != mappings->end())
            AddConsent(_consents, mapped->second, consent.Status);
    }
}

ConsentManagementStatus::ConsentManagementStatus(bool consent, const std::optional<DpsMappings>& mappings)
{
    if (!mappings)
        return;
    for (const auto& [templateId, network] : *mappings)
        _consents.insert_or_assign(network, consent);
}

} // namespace Corvane::Ads

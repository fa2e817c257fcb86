/*
 * Merges consent flags, builds the consent configuration and renders it as one line of text.
 */
#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"

namespace Corvane::Ads {

void AddConsent(std::map<std::string, bool>& consents, const std::string& network, bool granted)
{
    // try_emplace leaves an existing entry alone, so the flags are combined by hand. Granted,
    // denied, granted ends as denied, and so does any other order.
    const auto [entry, added] = consents.try_emplace(network, granted);
    if (!added)
        entry->second = entry->second && granted;
}

// ControllerId and LastUpdated are not parameters and stay empty until assigned.
ConsentManagementConfiguration::ConsentManagementConfiguration(Implementation vendor,
                                                               std::optional<std::string> settingsId, bool enabled,
                                                               bool shouldReprompt,
                                                               std::optional<Ads::DpsMappings> mappings) :
    Vendor(vendor), SettingsId(std::move(settingsId)), Enabled(enabled), ShouldReprompt(shouldReprompt),
    DpsMappings(std::move(mappings))
{}

std::string VendorName(ConsentManagementConfiguration::Implementation vendor)
{
    return vendor == ConsentManagementConfiguration::Implementation::Usercentrics ? "Usercentrics" : "Corvane";
}

std::string ConsentManagementConfiguration::ToString() const
{
    const auto flag = [](bool value) { return value ? std::string("True") : std::string("False"); };
    std::string mappings = "null";
    // Absent mappings print as null, an empty map as nothing. The text is cleared first because
    // its emptiness tells the loop whether a comma is due: a to x and b to y give [a, x],[b, y].
    if (DpsMappings) {
        mappings.clear();
        for (const auto& [templateId, network] : *DpsMappings)
            mappings += (mappings.empty() ? "[" : ",[") + templateId + ", " + network + "]";
    }
    return "Vendor = " + VendorName(Vendor) + " SettingsId = " + SettingsId.value_or("") +
           " ControllerId = " + ControllerId.value_or("") +
           " LastUpdated = " + (LastUpdated ? LastUpdated->ToString() + " +00:00" : std::string()) +
           " Enabled = " + flag(Enabled) + " ShouldReprompt = " + flag(ShouldReprompt) + " DpsMappings = " + mappings;
}

} // namespace Corvane::Ads

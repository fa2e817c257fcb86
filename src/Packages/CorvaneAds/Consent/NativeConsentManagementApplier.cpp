/*
 * Forwards each consent call to the channel, or drops it quietly when the channel is null. Only
 * the per-network flags change form on the way, from a map to JSON text.
 */
#include "Packages/CorvaneAds/Consent/NativeConsentManagementApplier.h"

#include "Packages/CorvaneCore/Json/Variant.h"

namespace Corvane::Ads {

void NativeConsentManagementApplier::ResetConsent()
{
    if (_channel)
        _channel->ResetConsent();
}

void NativeConsentManagementApplier::ApplyConsent(const std::map<std::string, bool>& consentStatuses,
                                                  bool isSubjectToGdpr)
{
    if (!_channel)
        return;
    // For example, tapjoy mapped to true becomes an object with "tapjoy" set to true. An empty map
    // does not skip the call: it sends an object without entries.
    Core::VariantMap object;
    for (const auto& [network, granted] : consentStatuses)
        object.Set(network, granted);
    _channel->ApplyConsent(Core::Variant(std::move(object)).ToString(), isSubjectToGdpr);
}

void NativeConsentManagementApplier::SetShouldCollectConsent(bool cmpShouldCollectConsent)
{
    if (_channel)
        _channel->SetShouldCollectConsent(cmpShouldCollectConsent);
}

void NativeConsentManagementApplier::SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                                                          bool cmpShouldReprompt)
{
    if (_channel)
        _channel->SetConsentManagementConfigAttributes(vendor, cmpEnabled, cmpShouldReprompt);
}

} // namespace Corvane::Ads

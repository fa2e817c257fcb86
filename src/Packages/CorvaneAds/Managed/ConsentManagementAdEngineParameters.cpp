/*
 * Turns the consent settings into the key-value pairs of an ad request's targeting.
 */
#include "Packages/CorvaneAds/Managed/ConsentManagementAdEngineParameters.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads::Managed {

void ConsentManagementAdEngineParameters::SetVendor(const std::optional<std::string>& vendor)
{
    // No value clears an earlier vendor. A blank one is stored as it is and dropped only when the
    // pairs are built.
    _vendor = vendor ? std::optional(Runtime::ToLower(*vendor)) : std::nullopt;
}

Core::VariantMap ConsentManagementAdEngineParameters::ParameterKeyValuePairs() const
{
    Core::VariantMap pairs;
    if (_vendor && !Runtime::IsBlank(*_vendor))
        pairs.Set("custom.cmpVendor", *_vendor);
    // The three flags are written even when false, so their keys are present in each result.
    pairs.Set("custom.cmpEnable", CmpEnabled);
    pairs.Set("custom.cmpShouldReprompt", CmpShouldReprompt);
    pairs.Set("custom.shouldCollectConsent", ShouldCollectConsent);
    return pairs;
}

} // namespace Corvane::Ads::Managed

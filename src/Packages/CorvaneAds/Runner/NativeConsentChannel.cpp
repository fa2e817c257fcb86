/*
 * Passes consent decisions on to the runner base, the native interface or the shared consent
 * event. It keeps no state and queues nothing itself, so calls are forwarded in the order they
 * arrive.
 */
#include "Packages/CorvaneAds/Runner/NativeConsentChannel.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/AdsRuntimeHooks.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneCore/Util/Option.h"

namespace Corvane::Ads {

void NativeConsentChannel::ResetConsent()
{
    AdsRunnerBase::ResetConsent();
}

void NativeConsentChannel::ApplyConsent(const std::string& consentJson, bool isSubjectToGdpr)
{
    AdsRunnerBase::ApplyConsent(consentJson, isSubjectToGdpr);
}

// Reaches the ApplyConsent overload that takes neither consent text nor a GDPR flag.
void NativeConsentChannel::ApplyDefaultConsent()
{
    AdsRunnerBase::ApplyConsent();
}

void NativeConsentChannel::SetShouldCollectConsent(bool shouldCollectConsent)
{
    NativeInterface::SetShouldCollectConsent(shouldCollectConsent);
}

void NativeConsentChannel::SetConsentManagementConfigAttributes(const std::string& vendor, bool enabled,
                                                                bool shouldReprompt)
{
    NativeInterface::SetConsentManagementConfigAttributes(vendor, enabled, shouldReprompt);
}

void NativeConsentChannel::ReportEvent(const std::string& name, std::int64_t timestampMs,
                                       const std::string& attributesJson, bool shouldFlush)
{
    // The native interface takes a map, so the text is decoded first. Text of another JSON kind,
    // such as [1,2], yields no dictionary, and the event is dropped.
    const Core::Variant attributes = Core::Json::Deserialize(attributesJson);
    if (const Core::VariantMap* map = attributes.AsDictionary())
        NativeInterface::ReportEvent(name, timestampMs, *map, shouldFlush);
}

// An empty status is forwarded unchanged, so listeners must be ready for one.
void NativeConsentChannel::RaiseConsentChanged(const std::optional<ConsentManagementStatus>& status)
{
    AdsRunnerShared::Current().ConsentChanged.RaiseGuarded(status);
}

} // namespace Corvane::Ads

/*
 * Carries consent from the consent manager into the managed engine. The applier keeps the settings
 * that ad requests read as targeting and passes consent statuses straight to the runner's
 * mediator; the reporter turns consent events into fields for the report service. Both are built
 * by a maker registered with the consent manager, and the runner must then give the reporter its
 * report service before anything is reported.
 */
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagement.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/UniZuvaAdsRunner.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads::Managed {

// A missing vendor clears the stored one; "VendorA" is kept as "vendora".
void ConsentManagementAdEngineParameters::SetVendor(const std::optional<std::string>& vendor)
{
    _vendor = vendor ? std::optional(Runtime::ToLower(*vendor)) : std::nullopt;
}

Core::VariantMap ConsentManagementAdEngineParameters::ParameterKeyValuePairs() const
{
    Core::VariantMap pairs;
    // A vendor of spaces only stays in _vendor but is not sent. The three flags are written even
    // when false, so a request can tell "off" from "not given".
    if (_vendor && !Runtime::IsBlank(*_vendor))
        pairs.Set("custom.cmpVendor", *_vendor);
    pairs.Set("custom.cmpEnable", CmpEnabled);
    pairs.Set("custom.cmpShouldReprompt", CmpShouldReprompt);
    pairs.Set("custom.shouldCollectConsent", ShouldCollectConsent);
    return pairs;
}

// The cast gives null both for no applier and for one of another type. The pairs are a snapshot:
// later changes to Parameters show up only in a new call.
std::optional<Core::VariantMap> UniZuvaConsentManagementApplier::CmpAdEngineParameters()
{
    const auto applier =
        std::dynamic_pointer_cast<UniZuvaConsentManagementApplier>(ConsentManager::Instance()->Applier);
    if (!applier)
        return std::nullopt;
    return applier->Parameters.ParameterKeyValuePairs();
}

void UniZuvaConsentManagementApplier::RegisterWithConsentManager()
{
    // Nothing is built yet; the maker runs when the manager calls it. Each run replaces both
    // objects, so settings return to their defaults and the new reporter has no report service
    // until one is set.
    ConsentManager::SetManagedPairMaker([](ConsentManager& manager) {
        manager.Applier = std::make_shared<UniZuvaConsentManagementApplier>();
        manager.Reporter = std::make_shared<UniZuvaConsentManagementReporter>();
    });
}

void UniZuvaConsentManagementApplier::ApplyConsent(const std::map<std::string, bool>& consentStatuses,
                                                   bool isSubjectToGdpr)
{
    // The mediator is looked up at each call, and the local pointer keeps it alive meanwhile.
    // Consent that arrives before StartEngine has made one is not kept here for later.
    if (const std::shared_ptr<IMediator> mediator = UniZuvaAdsRunner::AdMediator())
        mediator->SetGdprConsent(consentStatuses, isSubjectToGdpr);
}

void UniZuvaConsentManagementApplier::SetShouldCollectConsent(bool cmpShouldCollectConsent)
{
    Parameters.ShouldCollectConsent = cmpShouldCollectConsent;
}

void UniZuvaConsentManagementApplier::SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                                                           bool cmpShouldReprompt)
{
    Parameters.SetVendor(vendor);
    Parameters.CmpEnabled = cmpEnabled;
    Parameters.CmpShouldReprompt = cmpShouldReprompt;
}

// Reports the user's choice in two steps: it asks the consent platform for the TC string, then
// sends the event from the answer. Without an interaction or a platform nothing is asked.
void UniZuvaConsentManagementReporter::ReportConsentStatus(const std::string& controllerId, UserInteraction interaction)
{
    if (interaction == UserInteraction::NoInteraction) {
        AdLogger::Info("ConsentManagementReporter: Not reporting cmp_ad_consent because no interaction was made with "
                       "the consent dialog");
        return;
    }
    const std::shared_ptr<IConsentPlatform> platform = ConsentManager::Environment().Platform;
    if (!platform)
        return;
    const std::weak_ptr<UniZuvaConsentManagementReporter> weak =
        std::dynamic_pointer_cast<UniZuvaConsentManagementReporter>(ConsentManager::Instance()->Reporter);
    // Kept only for comparing addresses and not dereferenced, since this object may be gone when
    // the answer comes.
    const UniZuvaConsentManagementReporter* self = this;
    platform->GetTCData([weak, self, controllerId, interaction](const std::string& tc) {
        // The answer may come after this reporter was replaced; it then reports nothing.
        const auto reporter = weak.lock();
        // The report service is checked when the answer arrives, so one set after the request
        // still counts. If the manager already held another reporter at the time of the call, the
        // comparison fails as well.
        if (!reporter || reporter.get() != self || !reporter->_reportService)
            return;
        Core::VariantMap fields{{EventKeys::CONTROLLER_ID, controllerId},
                                {EventKeys::USER_INTERACTION, UserInteractionName(interaction)},
                                {EventKeys::TC_STRING, tc}};
        reporter->_reportService->ReportCmpAdConsent(EventNames::CMP_AD_CONSENT, &fields);
    });
}

void UniZuvaConsentManagementReporter::ReportUsercentricsInitialized(Runtime::TimeSpan initTime,
                                                                     bool shouldCollectConsent)
{
    if (!_reportService)
        return;
    // The whole elapsed time: a start-up of 1.25 s is reported as 1250, not as its millisecond part.
    Core::VariantMap fields{{EventKeys::UC_SDK_VERSION, UsercentricsSdkVersion()},
                            {EventKeys::SHOULD_COLLECT_CONSENT, shouldCollectConsent},
                            {EventKeys::UC_INIT_TIME, static_cast<std::int32_t>(initTime.WholeMilliseconds())}};
    // The time is sent as a 32-bit number, which holds up to 2,147,483,647 ms, about 24.8 days.
    _reportService->ReportCmpAdConsent(EventNames::CMP_AD_CONSENT_INIT, &fields);
}

} // namespace Corvane::Ads::Managed

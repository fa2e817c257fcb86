/*
 * Sends two consent events to the report service: the outcome of the consent dialog and the
 * start-up of the consent SDK. The first needs a TC string that the platform hands to a callback,
 * so its event is built there; the second is built and sent straight away. Both go through the
 * report service held by the reporter, and nothing is sent while that is null.
 */
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementReporter.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/TimeSpan.h"

namespace Corvane::Ads::Managed {

void UniZuvaConsentManagementReporter::ReportConsentStatus(const std::string& controllerId, UserInteraction interaction)
{
    if (interaction == UserInteraction::NoInteraction) {
        AdLogger::Info("ConsentManagementReporter: Not reporting cmp_ad_consent because no interaction was made with "
                       "the consent dialog");
        return;
    }
    const std::shared_ptr<IConsentPlatform> platform = ConsentManager::Environment().Platform;
    // The TC string can come from the platform alone, so without one the whole event is skipped
    // rather than sent with that field missing.
    if (!platform)
        return;
    // Taken from the consent manager's current reporter and held weakly, so a pending answer does
    // not keep a reporter alive. The raw pointer is only compared, never dereferenced: if the
    // manager holds another reporter or none, the comparison or the lock fails and the answer is
    // dropped.
    const std::weak_ptr<UniZuvaConsentManagementReporter> weak =
        std::dynamic_pointer_cast<UniZuvaConsentManagementReporter>(ConsentManager::Instance()->Reporter);
    const UniZuvaConsentManagementReporter* self = this;
    platform->GetTCData([weak, self, controllerId, interaction](const std::string& tc) {
        // The answer may come after this reporter was replaced; it then reports nothing.
        const auto reporter = weak.lock();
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
    _reportService->ReportCmpAdConsent(EventNames::CMP_AD_CONSENT_INIT, &fields);
}

} // namespace Corvane::Ads::Managed

/*
 * Turns a dialog answer and the platform's start-up into reporting events on the channel. A dialog
 * answer takes two steps: the platform is asked for the consent string, and its callback sends the
 * event and then flushes the storage. The start-up event needs nothing from the platform, so it
 * goes out at once.
 */
#include "Packages/CorvaneAds/Consent/NativeConsentManagementReporter.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementReporter.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/DateTime.h"

namespace Corvane::Ads {

NativeConsentManagementReporter::NativeConsentManagementReporter(std::shared_ptr<IConsentChannel> channel,
                                                                 std::shared_ptr<IConsentPlatform> platform,
                                                                 std::shared_ptr<ConsentManagementStorage> storage) :
    _channel(std::move(channel)), _platform(std::move(platform)), _storage(std::move(storage))
{}

void NativeConsentManagementReporter::ReportConsentStatus(const std::string& controllerId, UserInteraction interaction)
{
    // Tested before the platform is asked, so a dialog left without a choice also leaves the
    // storage unflushed.
    if (interaction == UserInteraction::NoInteraction) {
        AdLogger::Info("ConsentManagementReporter: Not reporting cmp_ad_consent because no interaction was made with "
                       "the consent dialog");
        return;
    }
    // Storage is not required here: without it the event is still sent and only the flush is
    // skipped.
    if (!_platform || !_channel)
        return;
    // The lambda captures copies and not `this`, so it may run after the reporter is gone; its
    // shared pointers keep the channel and storage alive until then.
    _platform->GetTCData([channel = _channel, storage = _storage, controllerId, interaction](const std::string& tc) {
        // Read once, so that the event and the flush below carry the same moment.
        const std::int64_t timestamp = Runtime::DateTime::UtcNow().ToUnixMilliseconds();
        const Core::VariantMap attributes{{EventKeys::CONTROLLER_ID, controllerId},
                                          {EventKeys::USER_INTERACTION, UserInteractionName(interaction)},
                                          {EventKeys::TC_STRING, tc}};
        channel->ReportEvent(EventNames::CMP_AD_CONSENT, timestamp, Core::Variant(attributes).ToString(), true);
        // The player id is read when the answer arrives, not when the dialog closed.
        if (storage)
            storage->Flush(ConsentManagementParameters::Shared().PlayerId,
                           Runtime::DateTime::FromUnixMilliseconds(timestamp));
    });
}

void NativeConsentManagementReporter::ReportUsercentricsInitialized(Runtime::TimeSpan initTime,
                                                                    bool shouldCollectConsent)
{
    if (!_channel)
        return;
    // The whole elapsed time: a start-up of 1,250 ms is reported as 1250, not as its millisecond part.
    const Core::VariantMap attributes{
        {EventKeys::UC_SDK_VERSION, UsercentricsSdkVersion()},
        {EventKeys::SHOULD_COLLECT_CONSENT, shouldCollectConsent},
        {EventKeys::UC_INIT_TIME, static_cast<std::int32_t>(initTime.WholeMilliseconds())}};
    _channel->ReportEvent(EventNames::CMP_AD_CONSENT_INIT, Runtime::DateTime::UtcNow().ToUnixMilliseconds(),
                          Core::Variant(attributes).ToString(), true);
}

} // namespace Corvane::Ads

/*
 * Declares the reporter that sends consent events to a channel, using the platform for the consent
 * string and the storage for the flush that follows.
 */
#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementReporter.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementStorage.h"
#include "Packages/CorvaneAds/Consent/IConsentChannel.h"
#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Corvane::Ads {

/// The reporter of the native ads SDK: events go through the runner's consent channel.
class NativeConsentManagementReporter final : public ConsentManagementReporter
{
public:
    // Each pointer may be null: without a channel nothing is reported, and without a platform only
    // the start-up event is.
    NativeConsentManagementReporter(std::shared_ptr<IConsentChannel> channel,
                                    std::shared_ptr<IConsentPlatform> platform,
                                    std::shared_ptr<ConsentManagementStorage> storage);

    // Returning does not mean that the event was sent, since that waits for the platform's
    // callback.
    void ReportConsentStatus(const std::string& controllerId, UserInteraction interaction) override;
    void ReportUsercentricsInitialized(Runtime::TimeSpan initTime, bool shouldCollectConsent) override;

private:
    std::shared_ptr<IConsentChannel> _channel;
    std::shared_ptr<IConsentPlatform> _platform;
    std::shared_ptr<ConsentManagementStorage> _storage;
};

} // namespace Corvane::Ads

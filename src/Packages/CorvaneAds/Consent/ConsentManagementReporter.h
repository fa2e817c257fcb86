#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementStorage.h"
#include "Packages/CorvaneAds/Consent/IConsentChannel.h"
#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"
#include "Runtime/Stopwatch.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// Reports the player's consent choices and the consent platform's start-up time to the ads reporting.
class ConsentManagementReporter
{
public:
    struct EventNames
    {
        static constexpr const char* CMP_AD_CONSENT = "cmp_ad_consent";
        static constexpr const char* CMP_AD_CONSENT_INIT = "cmp_ad_consent_init";
    };
    struct EventKeys
    {
        static constexpr const char* CONTROLLER_ID = "controllerId";
        static constexpr const char* USER_INTERACTION = "userInteraction";
        static constexpr const char* TC_STRING = "tcString";
        static constexpr const char* UC_SDK_VERSION = "usercentricsSdkVersion";
        static constexpr const char* UC_INIT_TIME = "usercentricsInitializationTime";
        static constexpr const char* SHOULD_COLLECT_CONSENT = "shouldCollectConsent";
    };

    virtual ~ConsentManagementReporter() = default;

    virtual void ReportConsentStatus(const std::string& controllerId, UserInteraction interaction) = 0;
    virtual void ReportUsercentricsInitialized(Runtime::TimeSpan initTime, bool shouldCollectConsent) = 0;

    /// The consent platform's SDK version, as the ads context was given it.
    static std::string& UsercentricsSdkVersion();

    /// Starts timing the platform's start-up, replacing an earlier watch.
    static void StartInitializationTimer();
    /// Stops the watch; reports the time when the platform was enabled and a reporter is installed.
    static void StopInitializationTimerAndReport(ConsentManagementReporter* reporter, bool cmpEnabled,
                                                 bool shouldCollectConsent);

private:
    static std::optional<Runtime::Stopwatch>& Watch();
};

std::string UserInteractionName(UserInteraction interaction);

} // namespace Corvane::Ads

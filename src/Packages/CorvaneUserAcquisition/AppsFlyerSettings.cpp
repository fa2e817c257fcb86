/*
 * Turns the mutable builder into a shared settings object, field by field. Four texts pass through
 * a blank check on the way, so later code can test the developer key for presence alone; the rest
 * is copied as it stands. Each call makes a new object, and the builder can be changed and used
 * again.
 */
#include "Packages/CorvaneUserAcquisition/AppsFlyerSettings.h"

#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

namespace {
std::optional<std::string> Present(const std::optional<std::string>& text)
{
    // A text with content is returned untrimmed: "  " becomes absent, while " a " keeps its
    // spaces.
    return text && !IsBlank(*text) ? text : std::nullopt;
}
} // namespace

std::shared_ptr<AppsFlyerSettings> AppsFlyerSettings::Builder::Build() const
{
    UALogger::Trace("Corvane.Metrics.UserAcquisition.AppsFlyerSettings.Builder", "Build",
                    "Building the AppsFlyerSettings");
    auto settings = std::make_shared<AppsFlyerSettings>();
    settings->AppId = Present(AppId);
    settings->DevKey = Present(DevKey);
    settings->GameId = Present(CorvaneGameId);
    settings->GameVersion = Present(GameBundleVersion);
    settings->IsDebug = IsDebug;
    settings->Environment = Environment;
    settings->MaxEventQueueSize = MaxEventQueueSize;
    settings->DisableAppsFlyerSkAdNetwork = DisableAppsFlyerSkAdNetwork;
    settings->ShouldDisableAppsFlyer = ShouldDisableAppsFlyer;
    settings->DeeplinkEventHandler = DeeplinkEventHandler;
    // Not passed through `Present`, so a blank template id stays a blank text.
    settings->OneLinkTemplateID = OneLinkTemplateID;
    settings->OneLinkCustomDomains = OneLinkCustomDomains;
    settings->MaxTimeoutIntervalInSecondsForATTUserAuthorization = MaxTimeoutIntervalInSecondsForATTUserAuthorization;
    settings->SharingFilterForPartners = SharingFilterForPartners;
    return settings;
}

} // namespace Corvane::Metrics::UserAcquisition

/*
 * Passes attribution calls on to the SDK that the host provides and applies the player's privacy
 * rules while setting it up. Methods look the SDK up when they run instead of storing it, so the
 * wrapper keeps just the compliance provider and the last scene object. Initialize sets up the
 * SDK, awaits ApplyCompliance, then uses its result to decide whether the partner list from the
 * settings may be applied. StartAppsFlyerSDK is a separate step, to be called after Initialize has
 * ended, so that consent and filter are in place before the start.
 */
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapper.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapperBase.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Platform/Host/Services.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

namespace {

constexpr std::string_view Type = "Corvane.Metrics.UserAcquisition.AppsFlyerWrapper";

// May give null, so callers test the result before they use it.
std::shared_ptr<IAttributionSdk> HostSdk()
{
    return Platform::Find<IAttributionSdk>();
}

// Builds the log text for invite parameters, one "key: value" per line in the map's own order:
// channel=mail and code=7 give "channel: mail", then "code: 7".
std::string JoinPairs(const StringMap& parameters)
{
    std::vector<std::string> lines;
    for (const auto& [key, value] : parameters)
        lines.push_back(key + ": " + value);
    return Join(lines, "\n");
}

// Turns a deep link value into log text. Null is tested first, and a string is returned as it
// stands, because serializing it as JSON would put quotes around it; other values, such as numbers
// or nested objects, become JSON.
std::string Text(const Core::Variant& value)
{
    if (value.IsNull())
        return "null";
    if (const std::string* text = value.AsString())
        return *text;
    return Core::Json::Serialize(value);
}

} // namespace

AppsFlyerWrapper::AppsFlyerWrapper(std::shared_ptr<UAComplianceRemoteConfigProvider> complianceProvider) :
    _complianceProvider(std::move(complianceProvider))
{}

// The object is created even when there is no SDK, so the caller gets a non-null result either
// way. It is both stored and returned, so wrapper and caller share ownership; a second call
// replaces the stored one.
std::shared_ptr<AttributionSceneObject> AppsFlyerWrapper::CreateAppsFlyerSceneObject()
{
    const auto sdk = HostSdk();
    if (sdk)
        sdk->CreateCallbackObject(std::string(SceneObjectName));
    // Destroy holds the SDK weakly, so the scene object does not prolong its life. Once the SDK is
    // gone, or if there was none, lock gives null and Destroy does nothing.
    _sceneObject = std::make_shared<AttributionSceneObject>(
        AttributionSceneObject{std::string(SceneObjectName), [weak = std::weak_ptr<IAttributionSdk>(sdk)] {
                                   if (const auto held = weak.lock())
                                       held->DestroyCallbackObject();
                               }});
    return _sceneObject;
}

Task<> AppsFlyerWrapper::Initialize(std::shared_ptr<AppsFlyerSettings> settings)
{
    // This pointer is kept across the await below, so every direct call here reaches the same SDK
    // instance even if the host's registration changes meanwhile.
    const auto sdk = HostSdk();
    // The SDK is checked before the settings: when both are missing, the SDK error is the one
    // reported.
    if (!sdk)
        throw InvalidOperationException("The host provides no attribution SDK.");
    if (!settings)
        throw ArgumentException("settings");
    // The debug flag is set first so that it is already in force when InitSdk runs.
    sdk->SetIsDebug(settings->IsDebug);
    sdk->InitSdk(settings->DevKey.value_or(std::string()), settings->AppId.value_or(std::string()));
    // Must be awaited before the settings' partner list is considered. For an opted-out CCPA user
    // and a settings list of two partners, this yields true and the filter stays "all"; for other
    // players it yields false and the two partners are set below.
    const bool sharesWithNoPartner = co_await ApplyCompliance(sdk);
    if (settings->DeeplinkEventHandler) {
        sdk->SubscribeDeepLink(settings->DeeplinkEventHandler);
        UALogger::Trace(Type, "Initialize", "AppsFlyerWrapper DeeplinkEventHandler is registered successfully.");
    }
    if (settings->OneLinkTemplateID) {
        UALogger::Trace(Type, "Initialize",
                        "AppsFlyerWrapper SetAppInviteOneLinkID is called with oneLinkId: " +
                            *settings->OneLinkTemplateID);
        sdk->SetAppInviteOneLinkId(*settings->OneLinkTemplateID);
    }
    // An unset list and an empty one are treated alike: the SDK's domains are left untouched.
    if (settings->OneLinkCustomDomains && !settings->OneLinkCustomDomains->empty()) {
        UALogger::Trace(Type, "Initialize",
                        "AppsFlyerWrapper SetOneLinkCustomDomain is called with custom domains: [" +
                            Join(*settings->OneLinkCustomDomains, ", ") + "]");
        sdk->SetOneLinkCustomDomains(*settings->OneLinkCustomDomains);
    }
    // The opt-out filter of a CCPA user must stand: a wider list from the settings would share again.
    if (!sharesWithNoPartner && settings->SharingFilterForPartners && !settings->SharingFilterForPartners->empty()) {
        UALogger::Trace(Type, "Initialize",
                        Format("AppsFlyerWrapper appsFlyerSettings.SharingFilterForPartners is set with length : {0}",
                               settings->SharingFilterForPartners->size()));
        sdk->SetSharingFilterForPartners(*settings->SharingFilterForPartners);
    }
}

// Settles consent first and the partner filter second. The result speaks of the filter alone:
// false says nothing about consent, which may have been denied. Log entries are filed under
// "Initialize", the step this belongs to.
Task<bool> AppsFlyerWrapper::ApplyCompliance(std::shared_ptr<IAttributionSdk> sdk)
{
    if (!_complianceProvider) {
        UALogger::Error(Type, "Initialize",
                        "AppsFlyerWrapper.uaComplianceRemoteConfigProvider is null. Default to GDPR and apply "
                        "denied consent.");
        ApplyDeniedGdprConsent();
        co_return false;
    }
    // A provider that answers with no config is handled like a missing provider: consent is
    // denied, and the settings' partner list may still be applied.
    const std::optional<UAComplianceRemoteConfig> config = co_await _complianceProvider->GetConfigAsync();
    if (!config) {
        UALogger::Error(Type, "Initialize",
                        "UAComplianceRemoteConfigProvider.GetConfigAsync returned null. Default to GDPR and apply "
                        "denied consent.");
        ApplyDeniedGdprConsent();
        co_return false;
    }
    UALogger::Trace(Type, "Initialize",
                    Format("UAComplianceRemoteConfigProvider.GetConfigAsync returned config.EnableCMPConsent : {0}, "
                           "config.IsGdprUser : {1}",
                           config->EnableCMPConsent, config->IsGdprUser));
    // With EnableCMPConsent off, no consent call is made, whatever IsGdprUser says. With it on, a
    // GDPR user gets denied consent and any other user is marked as non-GDPR.
    if (config->EnableCMPConsent) {
        if (config->IsGdprUser) {
            UALogger::Trace(Type, "Initialize",
                            "AppsFlyerWrapper.Initialize EnableCMPConsent is enabled for GDPR user. Default to GDPR "
                            "and apply denied consent.");
            ApplyDeniedGdprConsent();
        } else {
            UALogger::Trace(Type, "Initialize",
                            "AppsFlyerWrapper.Initialize EnableCMPConsent is enabled for non-GDPR user. Set "
                            "Appsflyer consent as NonGDPRUser.");
            sdk->SetConsentForNonGdprUser();
        }
    }
    // Independent of the consent branch above, so one player can get both denied consent and the
    // "all" filter. Both conditions are needed: a CCPA user with another status, or an opted-out
    // status on a non-CCPA user, leaves the filter alone.
    if (config->IsCcpaUser && config->CcpaStatus == CcpaStatus::OptedOut) {
        UALogger::Info(Type, "Initialize", "AppsFlyer sharing filter is set as 'all' for CCPA compliance.");
        sdk->SetSharingFilterForPartners({"all"});
        co_return true;
    }
    UALogger::Info(Type, "Initialize",
                   Format("AppsFlyer sharing filter is not set. IsCcpaUser:{0} CcpaStatus:{1}", config->IsCcpaUser,
                          config->CcpaStatus));
    co_return false;
}

// Does not wait for or check Initialize; the caller has to await that first.
void AppsFlyerWrapper::StartAppsFlyerSDK()
{
    UALogger::Trace(Type, "StartAppsFlyerSDK", "AppsFlyerWrapper StartAppsFlyerSDK called.");
    if (const auto sdk = HostSdk())
        sdk->StartSdk();
}

void AppsFlyerWrapper::SetCustomerUserId(std::optional<std::string> cuid)
{
    UALogger::Trace(Type, "SetCustomerUserId",
                    "AppsFlyerWrapper SetCustomerUserId is called with CUID : " + cuid.value_or(std::string()));
    // The SDK receives the optional itself, so it can tell an unset id from an empty one; the
    // empty fallback above is for the log text.
    if (const auto sdk = HostSdk())
        sdk->SetCustomerUserId(cuid);
}

void AppsFlyerWrapper::SetAdditionalCustomData(const OptionalStringMap& customData)
{
    // Logs the number of entries, not their contents.
    UALogger::Trace(
        Type, "SetAdditionalCustomData",
        Format("AppsFlyerWrapper SetAdditionalCustomData is called with customData size : {0}", customData.size()));
    if (const auto sdk = HostSdk())
        sdk->SetAdditionalData(customData);
}

void AppsFlyerWrapper::TrackEvent(const std::string& eventName, const StringMap& eventValues)
{
    if (const auto sdk = HostSdk())
        sdk->SendEvent(eventName, eventValues);
}

std::string AppsFlyerWrapper::getAppsFlyerId()
{
    // Without an SDK the id is an empty string, which callers must take as "no id".
    const auto sdk = HostSdk();
    return sdk ? sdk->GetAttributionId() : std::string();
}

// Static, so it finds the SDK itself instead of using the one ApplyCompliance was given. Both
// consent flags are passed as false.
void AppsFlyerWrapper::ApplyDeniedGdprConsent()
{
    UALogger::Trace(Type, "ApplyDeniedGdprConsent",
                    "AppsFlyerWrapper.ApplyDeniedGDPRConsent. Set Appsflyer consent as ForGDPRUser with default CMP "
                    "consent : False.");
    if (const auto sdk = HostSdk())
        sdk->SetConsentForGdprUser(false, false);
}

void AppsFlyerWrapper::SetSharingFilterForPartners(const std::optional<std::vector<std::string>>& partners)
{
    // Null is refused and leaves the current filter as it was. An empty list is not null and does
    // reach the SDK, unlike in Initialize, where an empty list is skipped.
    if (!partners) {
        UALogger::Warn(Type, "SetSharingFilterForPartners",
                       "AppsFlyerWrapper SetSharingFilterForPartners is called with a null parameter. Please pass a "
                       "non-null parameter!");
        return;
    }
    UALogger::Trace(Type, "SetSharingFilterForPartners",
                    "AppsFlyerWrapper SetSharingFilterForPartners is called with parameters: " + Join(*partners, ", "));
    if (const auto sdk = HostSdk())
        sdk->SetSharingFilterForPartners(*partners);
}

void AppsFlyerWrapper::GenerateInviteUrl(const StringMap& parameters, InviteLinkListener listener)
{
    const std::string pairs = JoinPairs(parameters);
    UALogger::Trace(Type, "GenerateInviteUrl",
                    "AppsFlyerWrapper GenerateInviteUrl is called with parameters: " + pairs);
    UALogger::Debug(Type, "GenerateInviteUrl", "generateUserInviteLink Android: " + pairs);
    // The listener is moved in the first branch alone, so it is still intact for the failure
    // branch. There the failure callback runs before this method returns, provided one was set.
    if (const auto sdk = HostSdk())
        sdk->GenerateUserInviteLink(parameters, std::move(listener));
    else if (listener.OnInviteLinkGeneratedFailure)
        listener.OnInviteLinkGeneratedFailure("No attribution SDK");
}

void AppsFlyerWrapper::RegisterUninstallPushDeviceToken(const std::optional<std::string>& token)
{
    if (!token) {
        UALogger::Error(Type, "RegisterUninstallPushDeviceToken", "RegisterUninstallPushDeviceToken, token is null!");
        return;
    }
    // The push token addresses this device: it stays out of the log, which may reach the remote one.
    UALogger::Debug(Type, "RegisterUninstallPushDeviceToken", "RegisterUninstallPushDeviceToken Android");
    if (const auto sdk = HostSdk())
        sdk->UpdateServerUninstallToken(*token);
}

// Reads the arguments during the call and keeps no pointer to them. It changes no state; its
// effect is the log.
void AppsFlyerWrapper::OnAppsFlyerDeeplinkEvent(const AttributionDeepLinkEventArgs* arguments)
{
    constexpr std::string_view Member = "OnAppsFlyerDeeplinkEvent";
    if (!arguments) {
        UALogger::Error(Type, Member, "OnDeepLink deepLinkEventArgs is null!");
        return;
    }
    // There is no default case, so a status outside these three would be passed over without a log
    // entry. The link's entries are written for Found alone.
    switch (arguments->LinkStatus) {
    case AttributionDeepLinkEventArgs::Status::Found:
        UALogger::Debug(Type, Member,
                        arguments->IsDeferred ? "OnDeepLink This is a deferred deep link"
                                              : "OnDeepLink This is a direct deep link");
        for (const auto& [key, value] : arguments->DeepLink)
            UALogger::Debug(Type, Member, "deepLink dictionary key : " + key + ", value = " + Text(value));
        break;
    case AttributionDeepLinkEventArgs::Status::NotFound:
        UALogger::Debug(Type, Member, "OnDeepLink Deep link not found");
        break;
    case AttributionDeepLinkEventArgs::Status::Error:
        UALogger::Debug(Type, Member, "OnDeepLink Deep link error");
        break;
    }
}

} // namespace Corvane::Metrics::UserAcquisition

/*
 * Wires the ads services into the common locator. RegisterAdModels adds the model list that
 * RegisterAds then looks up, so it has to run first. RegisterAds settles one client id, installs
 * the consent set-up with it, builds the ad service from what the locator and the platform hold,
 * and adds the interstitial service on top. The two services refer to each other, so one of the
 * links is resolved only when it is used.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Ads/AdmobModelList.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/Ad/ZuvaAdsSdk.h"
#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/Interstitial/InterstitialAdService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Storage/ProtectedStore.h"

namespace Quadrel::Core::Registrations {

void RegisterAdModels(Locator& common)
{
    common.Add(New<AdmobModelList>());
}

void RegisterAds(const std::shared_ptr<Locator>& common)
{
    const Platform::Settings& settings = Platform::Get<Platform::Settings>();
    // The device info is optional: without it the id starts at 0, and the check below replaces any
    // id of 0 or less. A positive id is kept as it is.
    const auto device = common->Get<TarvoDeviceInfo>();
    // A host that cannot tell its form factor, as the desktop, counts as the phone build the game plays as: the
    // ads SDK refuses a start without a known client.
    int clientId = device ? device->ClientId().Value() : 0;
    if (clientId <= 0)
        clientId = Corvane::Core::ClientId::AndroidPhone.Value();
    // Consent gets the same client id as the ad service below, here as text, so both speak for the
    // same kind of client.
    ZuvaAdsSdk::InstallConsent({.Http = Platform::Find<Platform::IHttpClient>(),
                                .Host = WithoutTrailingSlash(settings.GetString("CorvaneServiceUrl")),
                                .Production = BuildInfo::Environment == Environment::Production,
                                .ClientId = std::to_string(clientId)});
    // The package provider has to be registered by now, as its AppId is read while this list is
    // filled.
    const auto ads = New<AdService>(AdService::Services{
        .Sdk = New<ZuvaAdsSdk>(),
        .Prefs = common->Get<IPrefs>(),
        .Store = Platform::Find<Platform::ProtectedStore>(),
        .Trackers = {.Attribution = common->Get<IAppsFlyerTrackService>(),
                     .CrashReports = common->Get<ICrashReportService>(),
                     .Analytics = common->Get<IFirebaseTrackService>(),
                     .Tracking = common->Get<ITrackService>(),
                     .User = common->Get<UserModel>(),
                     .RemoteLogger = common->Get<Kvr::RemoteLogging::IRemoteLogger>()},
        .ApplicationEvents = common->Get<IApplicationEventHandler>(),
        .Web = common->Get<IWebService>(),
        .AdmobModels = common->Get<AdmobModelList>(),
        .Interstitials = [locator = std::weak_ptr<Locator>(common)]() -> std::shared_ptr<IInterstitialAdService> {
            // The interstitial service is added only after this ad service, so it is looked up at
            // the time of the call. The locator holds the ad service, and a strong pointer back
            // would keep both alive for good; once the locator is gone, the answer is null.
            const auto held = locator.lock();
            return held ? held->Get<IInterstitialAdService>() : nullptr;
        },
        .ClientId = [clientId] { return clientId; },
        .AppId = common->Get<ICorvanePackageProvider>()->AppId(),
        .AppVersion = BuildInfo::Version(),
        .MediatorSdkKey = settings.GetString("AdsMediatorSdkKey"),
        .ConsentSdkVersion = settings.GetString("ConsentSdkVersion"),
        .EngineVersion = settings.GetString("EngineVersion")});
    // One object serves both interfaces, so rewarded ads and the start that the sign-in waits for
    // share the same state.
    common->Add<IRewardedAdService>(ads);
    common->Add<IAdService>(ads);
    // This takes the ad service itself, so it can only be built after it; adding it also gives the
    // lookup above something to find.
    common->Add<IInterstitialAdService>(New<InterstitialAdService>(common->Get<IPrefs>(), common->Get<UserModel>(), ads,
                                                                   common->Get<ISessionService>()));
}

} // namespace Quadrel::Core::Registrations

/*
 * Fills the shared locator with the analytics services: device ids, performance measurement, the
 * trackers and the session counter. RegisterAnalytics builds them in dependency order, since a
 * later service takes earlier ones straight from the locator. What it looks up from other
 * registrations, such as the preferences, user model, application events and Corvane services, is
 * taken when it runs, so anything registered afterwards does not reach the services built here.
 * CountSession stands apart and works only with the preferences, the build version and the log.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/DeviceId/AndroidDeviceIdService.h"
#include "Core/Service/DeviceId/IIdfaAuthorizationService.h"
#include "Core/Service/DeviceId/IdfaDummyAuthorizationService.h"
#include "Core/Service/Performance/PerformanceSystem.h"
#include "Core/Service/Tracking/AppsFlyerTrackService.h"
#include "Core/Service/Tracking/DeviceTrackService.h"
#include "Core/Service/Tracking/DummySumoLogicService.h"
#include "Core/Service/Tracking/FirebaseTrackService.h"
#include "Core/Service/Tracking/FpsTrackService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Core/Service/Tracking/VTrackAnalyticsService.h"
#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Sdks/ICrashReporter.h"

namespace Quadrel::Core::Registrations {

void RegisterAnalytics(const std::shared_ptr<Locator>& common)
{
    const auto& settings = Platform::Get<Platform::Settings>();
    const auto prefs = common->Get<IPrefs>();
    common->Add<ILocalTrackingService>(New<LocalTrackingService>());
    // The identifier is passed as a callable, so the device is asked when the service needs the id
    // and not during registration. One object is registered under both interfaces below, so the
    // provider and the fetcher share their state.
    const auto deviceIds = New<AndroidDeviceIdService>(
        prefs, [device = common->Get<TarvoDeviceInfo>()] { return device->DeviceUniqueIdentifier(); });
    common->Add<IDeviceIdProviderService>(deviceIds);
    common->Add<IDeviceIdFetcherService>(deviceIds);
    // Lives as long as the app: it adjusts the frame rate and render scale from the frames it measures, and its tier
    // goes with every frame-time sample.
    common->Add<PerformanceSystem>(New<PerformanceSystem>(common->Get<IApplicationEventHandler>()));
    // Local tracking and the device ids must exist by this point, because both go into the main
    // track service as finished objects.
    common->Add<ITrackService>(
        New<VTrackAnalyticsService>(VTrackAnalyticsServices{.Corvane = common->Get<ICorvanePackageProvider>(),
                                                            .AppEvents = common->Get<IApplicationEventHandler>(),
                                                            .RemoteLayer = common->Get<IRemoteLayer>(),
                                                            .LocalTracking = common->Get<ILocalTrackingService>(),
                                                            .User = common->Get<UserModel>(),
                                                            .Prefs = prefs,
                                                            .DeviceIds = deviceIds,
                                                            .BuildNumber = BuildInfo::BuildNumber()}));
    // PerformanceSystem is looked up here and so has to be added first. The build number and the
    // screen density are read once, so a density that changes later does not reach the frame-time
    // tracker.
    common->Add<IFpsTrackService>(New<FpsTrackService>(FpsTrackServices{
        .AppEvents = common->Get<IApplicationEventHandler>(),
        .Performance = common->Get<PerformanceSystem>(),
        .TrackFrameTime =
            [corvane = common->Get<ICorvanePackageProvider>()](Corvane::Metrics::Analytics::GamePhase phase,
                                                               const std::string& userData, double milliseconds) {
                // The analytics service is asked for anew with each sample, so one that appears
                // after registration is picked up. A sample that arrives while there is no
                // provider or no analytics service is dropped.
                if (const auto analytics = corvane ? corvane->AnalyticsService() : nullptr)
                    analytics->DoTrackFrameTime(phase, userData, milliseconds);
            },
        .BuildNumber = std::to_string(BuildInfo::BuildNumber()),
        .ScreenDpi = Platform::Get<Platform::Application>().Screen.Dpi}));
    {
        // Unlike the frame-time callback, this takes the batched track service once; without a
        // provider the device tracker is built with null in its place.
        const auto corvane = common->Get<ICorvanePackageProvider>();
        common->Add<IDeviceTrackService>(New<DeviceTrackService>(corvane ? corvane->BatchedTrackService() : nullptr,
                                                                 common->Get<TarvoDeviceInfo>()));
    }
    common->Add<ISumoLogicService>(New<DummySumoLogicService>());
    // The client id is read at each call and is 0 when there is no device info. The invite
    // template id is fixed here, from the host's setting or else from the built-in default.
    common->Add<IAppsFlyerTrackService>(New<AppsFlyerTrackService>(AppsFlyerTrackServices{
        .Corvane = common->Get<ICorvaneService>(),
        .Prefs = prefs,
        .Sdk = Platform::Find<Corvane::Metrics::UserAcquisition::IAttributionSdk>(),
        .ClientId = [device = common->Get<TarvoDeviceInfo>()] { return device ? device->ClientId().Value() : 0; },
        .InviteTemplateId = settings.GetString(std::string(AppsFlyerTrackService::InviteTemplateSetting),
                                               std::string(AppsFlyerTrackServices::DefaultInviteTemplateId))}));
    // Kept in a local because the connection handler below has to start the same object that is
    // registered.
    const auto firebase =
        New<FirebaseTrackService>(FirebaseTrackServices{.Corvane = common->Get<ICorvaneService>(),
                                                        .Prefs = prefs,
                                                        .Sdk = Platform::Find<Platform::IAppAnalyticsSdk>(),
                                                        .CrashReporter = Platform::Find<Platform::ICrashReporter>()});
    common->Add<IFirebaseTrackService>(firebase);
    // The app-analytics SDK starts once the sign-in's consents are settled; should those waits end without an
    // answer, the first game-server connection starts it, and later ones find it started.
    if (const auto remote = common->Get<IRemoteLayer>())
        remote->OnConnected().AddForEventLifetime(firebase.get(),
                                                  [service = firebase.get()] { service->StartFirebase(); });
}

// The IDFA is Apple's advertising identifier, which Android does not have; the dummy fills the
// interface so that a lookup for it still finds a service.
void RegisterAdvertisingIdAuthorization(Locator& common)
{
    common.Add<IIdfaAuthorizationService>(New<IdfaDummyAuthorizationService>());
}

// Counts sessions per app version, up to MaxSessionCount. The version is part of the preference
// key, so an updated app finds no stored value and counts from 0 again, while the old version's
// count stays under its own key.
void CountSession(Locator& common)
{
    const auto prefs = common.Get<IPrefs>();
    const std::string key = std::string(CommonContextInitializer::SessionCounterKeyPrefix) + BuildInfo::Version();
    const int counter = prefs->GetInt(key, 0);
    Logger::Info("[MobileSumoLogicTracker]::Session Counter: {0}", counter);
    // The strict comparison makes MaxSessionCount the highest value this code stores: a count one
    // below it is raised to it, and from then on the value is logged but not written. Both log
    // lines show the count before the increment, so a version's first session logs 0 and stores 1.
    if (counter < CommonContextInitializer::MaxSessionCount) {
        Logger::Info("[MobileSumoLogicTracker]::CompleteSession Counter: {0}", counter);
        prefs->SetInt(key, counter + 1);
    }
}

} // namespace Quadrel::Core::Registrations

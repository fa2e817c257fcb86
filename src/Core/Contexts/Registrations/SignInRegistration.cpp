#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Leaderboard/Top25PrefData.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/AgeGate/PrivacyGate.h"
#include "Core/Service/Announcement/AnnouncementEvent.h"
#include "Core/Service/Campaign/CampaignProvider.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/FortuneWheel/FortuneWheelService.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Invite/IInviteService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/LinkingEmail/LinkingEmailService.h"
#include "Core/Service/Login/IAppleLoginService.h"
#include "Core/Service/Login/LoginFlowFactory.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Service/LoginWithEmail/LoginWithEmailService.h"
#include "Core/Service/Notification/PushNotificationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Partner/PartnerCheckEvent.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/RewardCenter/RewardCenterService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/Service/UserFeatures/UserFeatureService.h"
#include "Core/Service/Vip/VipService.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Handle.h"

#include <limits>

namespace Quadrel::Core {

using Registrations::Locator;

namespace Registrations {

void RegisterMakerAccountModel(Locator& common)
{
    common.Add(New<CorvaneModel>());
}

std::vector<LoginEvent::Fetch> LoginFetches(const std::shared_ptr<Locator>& common)
{
    // The services are registered after the sign-in chain, so each fetch finds its service when it runs.
    const Handle<Locator> services(common);
    return {
        [services]() -> Task<> {
            const auto locator = services.Lock();
            const auto partners = locator ? locator->Get<IPartnerService>() : nullptr;
            if (!partners)
                return Task<>::Completed();
            return ExecuteAsTask(New<PartnerCheckEvent>(locator->Get<IWebService>(), partners))
                .Then([](const ErrorPtr& error) {
                    if (error)
                        Logger::Warn("[LoginEvent] The partner list did not come: {0}", error->ToString());
                });
        },
        [services]() -> Task<> {
            const auto locator = services.Lock();
            const auto web = locator ? locator->Get<IWebService>() : nullptr;
            if (!web)
                return Task<>::Completed();
            return ExecuteAsTask(New<AnnouncementEvent>(web, locator->Get<Announcements>())).Then([](const ErrorPtr&) {
            });
        },
        [services]() -> Task<> {
            const auto locator = services.Lock();
            const auto ads = locator ? locator->Get<IRewardedAdService>() : nullptr;
            return ads ? ads->RequestAdStatusAsync().Then([](const ErrorPtr&) {}) : Task<>::Completed();
        },
        [services]() -> Task<> {
            const auto locator = services.Lock();
            const auto bonus = locator ? locator->Get<IDailyBonusService>() : nullptr;
            return bonus ? Task<>(bonus->SendDailyBonusRequest(DailyBonusRequestType::Info, false))
                         : Task<>::Completed();
        },
        [services]() -> Task<> {
            const auto locator = services.Lock();
            const auto features = locator ? locator->Get<IUserFeatureService>() : nullptr;
            return features ? Task<>(features->SendUserFeaturesRequest()) : Task<>::Completed();
        },
        [services]() -> Task<> {
            const auto locator = services.Lock();
            const auto rewardCenter = locator ? locator->Get<IRewardCenterService>() : nullptr;
            return rewardCenter ? Task<>(rewardCenter->InitializeDataAsync()) : Task<>::Completed();
        },
    };
}

void RegisterLogin(const std::shared_ptr<Locator>& common)
{
    const auto user = common->Get<UserModel>();
    const auto remoteLayer = common->Get<IRemoteLayer>();
    const auto requests = common->Get<IRequestService>();
    const auto corvaneModel = common->Get<CorvaneModel>();
    LoginFlowFactory::Dependencies flows{
        .Login = {.RemoteLayer = remoteLayer,
                  .Requests = requests,
                  .Web = common->Get<IWebService>(),
                  .Facebook = common->Get<IFacebookService>(),
                  .AppleLogin = common->Get<IAppleLoginService>(),
                  .DeviceIds = common->Get<IDeviceIdProviderService>(),
                  .Prefs = common->Get<IPrefs>(),
                  .User = user,
                  .BannedData = common->Get<UserBannedData>(),
                  .Corvane = corvaneModel,
                  .DeviceInfo = common->Get<TarvoDeviceInfo>(),
                  .Friends = common->Get<IFriendsManager>(),
                  .Invites = common->Get<IInviteService>(),
                  .LegalData = common->Get<ILegalDataProvider>(),
                  .LoginHashSalt = WebSalts::FromSettings(Platform::Get<Platform::Settings>()).Login,
                  .Fetches =
                      [&] {
                          auto fetches = LoginFetches(common);
                          for (auto& fetch : StoreFetches(common))
                              fetches.push_back(std::move(fetch));
                          return fetches;
                      }(),
                  .AwaitConsents =
                      [gate = Handle<PrivacyGate>(common->Get<PrivacyGate>())](const WebLoginResponse&) {
                          const auto held = gate.Lock();
                          return held ? held->Await() : Task<bool>::FromResult(true);
                      },
                  .OnMakerAccount =
                      [corvane = Handle<ICorvaneService>(common->Get<ICorvaneService>())](const CorvaneModel& account,
                                                                                          std::int64_t uid) {
                          if (const auto service = corvane.Lock())
                              service->Login(account.Vyid, account.VToken, uid);
                      },
                  .OnWebLoginSucceeded = CommonContextInitializer::OnWebLogin(common),
                  .OnPrivacyCleared = CommonContextInitializer::OnPrivacyCleared(common),
                  // The push service comes later in the start-up: looked up when the login is sent.
                  .PushPlayerId =
                      [locator = std::weak_ptr<Locator>(common)] {
                          const auto held = locator.lock();
                          const auto push = held ? held->Get<IPushNotificationService>() : nullptr;
                          return push ? push->GetUserId() : std::string();
                      },
                  .PushDeviceToken =
                      [locator = std::weak_ptr<Locator>(common)] {
                          const auto held = locator.lock();
                          const auto push = held ? held->Get<IPushNotificationService>() : nullptr;
                          return push ? push->GetDeviceToken() : std::string();
                      },
                  // The maker's client and the push service hear that the game server accepted the player.
                  .OnGameServerAccepted =
                      [locator = std::weak_ptr<Locator>(common)] {
                          const auto held = locator.lock();
                          if (const auto corvane = held ? held->Get<ICorvaneService>() : nullptr)
                              corvane->GameServerLogin();
                          if (const auto push = held ? held->Get<IPushNotificationService>() : nullptr)
                              push->OnUserAuthenticated();
                      },
                  .Experiments = common->Get<OptimizationServiceBase>(),
                  .RemoteLogger = common->Get<Kvr::RemoteLogging::IRemoteLogger>(),
                  .CrashReports = common->Get<ICrashReportService>()},
        .PostLogin = {.User = user,
                      .Requests = requests,
                      .RemoteLayer = remoteLayer,
                      .Rooms = common->Get<IRoomsService>(),
                      .CurrentRoom = common->Get<CurrentRoomModel>(),
                      .ActiveGame = common->Get<ActiveGameModel>(),
                      .Friends = common->Get<IFriendsManager>(),
                      // The VIP service comes later in the start-up: looked up when the sign-in needs it.
                      .FetchVipData =
                          [locator = std::weak_ptr<Locator>(common)] {
                              const auto held = locator.lock();
                              const auto vip = held ? held->Get<IVipService>() : nullptr;
                              if (!vip)
                                  return Task<>::Completed();
                              vip->KillVipDataRequest();
                              return vip->GetVipData(true);
                          },
                      .FetchWheelUserData =
                          [locator = std::weak_ptr<Locator>(common)] {
                              const auto held = locator.lock();
                              const auto wheels = held ? held->Get<IFortuneWheelService>() : nullptr;
                              return wheels ? Task<>(wheels->GetFreshUserData()) : Task<>::Completed();
                          },
                      .OnRequestsEnded =
                          [locator = std::weak_ptr<Locator>(common)] {
                              const auto held = locator.lock();
                              if (const auto vip = held ? held->Get<IVipService>() : nullptr)
                                  vip->TrackVipEligibleEvent();
                          },
                      // Asked again only once the week of the lists last shown is over.
                      .LastWinnersDue =
                          [prefs = common->Get<IPrefs>(), user] {
                              return !prefs ||
                                     Top25PrefData::Load(*prefs, user->UserId.value_or("")).ShouldShowLeaderboard();
                          }},
        .TosPp = common->Get<TosPpModel>(),
        .Session = common->Get<ISessionService>(),
        .Settings = common->Get<SettingsModel>(),
        .LoginWithEmail = common->Get<ILoginWithEmailService>(),
        // The whole sign-in succeeded: attribution and app analytics learn who signed in.
        .OnUserAuthenticated =
            [locator = std::weak_ptr<Locator>(common)] {
                const auto held = locator.lock();
                if (!held)
                    return;
                const auto user = held->Get<UserModel>();
                const auto account = held->Get<CorvaneModel>();
                const std::string userId = user ? user->UserId.value_or(std::string()) : std::string();
                if (const auto appsFlyer = held->Get<IAppsFlyerTrackService>())
                    appsFlyer->OnUserAuthenticated("login", std::to_string(account ? account->Vyid : 0), userId);
                if (const auto firebase = held->Get<IFirebaseTrackService>())
                    firebase->TrackUserAuth(userId);
            },
    };
    const auto factory = New<LoginFlowFactory>(std::move(flows));
    const auto login = New<LoginService>(LoginService::Dependencies{
        .Facebook = common->Get<IFacebookService>(),
        .EventExecutor = common->Get<IEventExecutor>(),
        .Prefs = common->Get<IPrefs>(),
        .RemoteLayer = remoteLayer,
        .User = user,
        .AppleLogin = common->Get<IAppleLoginService>(),
        .Flows = factory,
        .Store = Platform::Find<Platform::ProtectedStore>(),
    });
    // The token step and the web login keep and read the social network's sign-in tokens through the service.
    factory->SetLoginService(login);
    common->Add<ILoginService>(login);
}

} // namespace Registrations

std::function<void()> CommonContextInitializer::OnPrivacyCleared(const std::shared_ptr<Locator>& common)
{
    // The app-analytics service is made later in the start-up: looked up when the waits are settled.
    return [locator = std::weak_ptr<Locator>(common)] {
        const auto held = locator.lock();
        if (!held)
            return;
        if (const auto analytics = held->Get<IFirebaseTrackService>())
            analytics->StartFirebase();
        if (const auto corvane = held->Get<ICorvaneService>())
            corvane->EnableUAPackage();
    };
}

std::function<void(const WebLoginResponse&)>
CommonContextInitializer::OnWebLogin(const std::shared_ptr<Locator>& common)
{
    return [services = Handle<Locator>(common)](const WebLoginResponse& response) {
        const auto locator = services.Lock();
        if (!locator)
            return;
        // The ads SDK starts for this account, or takes it over when already started.
        if (const auto ads = locator->Get<IAdService>())
            ads->OnUserAuthenticated(std::to_string(response.Corvane.Vyid), response.Corvane.VToken);
        // A login without a personal reward gets one that never shows.
        if (const auto campaigns = locator->Get<ICampaignProvider>()) {
            if (response.ForYouPopup)
                campaigns->SetJustForYouCampaign(response.ForYouPopup->IsClaimed, response.ForYouPopup->MinLevel,
                                                 response.ForYouPopup->Amount);
            else
                campaigns->SetJustForYouCampaign(true, std::numeric_limits<std::int32_t>::max(), 0);
        }
        // The e-mail linking learns the account's linked address and whether its popup is due, the reward center
        // whose watched-ad time to read.
        const ExtendedLoginData loginData = response.ToLoginData();
        if (const auto linking = locator->Get<ILinkingEmailService>())
            linking->SetLoginData(loginData);
        if (const auto rewardCenter = locator->Get<IRewardCenterService>())
            rewardCenter->SetLoginData(loginData);
        // The experiments are asked for once the maker's session exists, with what the web login adds; the
        // privacy gate asks, since its waits follow the answer.
        if (const auto experiments = locator->Get<OptimizationServiceBase>()) {
            experiments->AddAdditionalAttributes(response.GetDravexAttributes());
            experiments->AddAdditionalExperiments(response.GetDravexExperiments());
        }
    };
}

} // namespace Quadrel::Core

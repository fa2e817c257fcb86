#include "Core/Contexts/CommonContextInitializer.h"
#include "Core/Model/Leaderboard/Top25PrefData.h"

#include "Core/Contexts/BindContext.h"
#include "Core/Contexts/TransitionManager.h"
#include "Core/Controller/Concrete/TimeBonus/TimeBonusController.h"
#include "Core/Logging/FpsLogger.h"
#include "Core/Logging/IFpsLogger.h"
#include "Core/Logging/Logger.h"
#include "Core/Logging/RemoteLogging.h"
#include "Core/Model/Ads/AdPlacementModels.h"
#include "Core/Model/Ads/AdmobModelList.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Campaign/ShownPopupList.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/FortuneWheel/TarvoErrorModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Game/OwnTurnTime.h"
#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/Store/PaymentInfoModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/TableInvitation/InviteFromTableQueue.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Preferences/EmptyFileSystemSyncer.h"
#include "Core/Remote/Events/DeepLink/DeepLinkGiftByLinkEvent.h"
#include "Core/Remote/Events/DeepLink/DeepLinkNotificationKeyEvent.h"
#include "Core/Remote/Events/DeepLink/DeeplinkInviteByLinkEvent.h"
#include "Core/Remote/GameServerConnection.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/Ad/ZuvaAdsSdk.h"
#include "Core/Service/AgeGate/PrivacyGate.h"
#include "Core/Service/Announcement/AnnouncementEvent.h"
#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"
#include "Core/Service/Audio/AudioController.h"
#include "Core/Service/AutoDisplay/AutoDisplayService.h"
#include "Core/Service/Billing/GamePurchaseTracker.h"
#include "Core/Service/Billing/MobileBillingService.h"
#include "Core/Service/Campaign/CampaignProvider.h"
#include "Core/Service/Campaign/CampaignService.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/CrashReport/SdkCrashReportService.h"
#include "Core/Service/CurrencyAnimation/CurrencyAnimationService.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Core/Service/DeepLink/DeepLinkFactory.h"
#include "Core/Service/DeepLink/DeepLinkService.h"
#include "Core/Service/DeviceId/AndroidDeviceIdService.h"
#include "Core/Service/DeviceId/IIdfaAuthorizationService.h"
#include "Core/Service/DeviceId/IdfaDummyAuthorizationService.h"
#include "Core/Service/Executors/MonoEventExecutor.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/FortuneWheel/FortuneWheelService.h"
#include "Core/Service/Friends/FriendGiftChipOperations.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Interstitial/InterstitialAdService.h"
#include "Core/Service/Invite/MobileInviteService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Level/LevelService.h"
#include "Core/Service/LinkingEmail/LinkingEmailService.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Loading/LoadingController.h"
#include "Core/Service/Loading/TransitionController.h"
#include "Core/Service/Localization/LocalizationController.h"
#include "Core/Service/Login/DummyAppleLoginService.h"
#include "Core/Service/Login/LoginFlowFactory.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Service/LoginWithEmail/LoginWithEmailService.h"
#include "Core/Service/Mellic/MellicService.h"
#include "Core/Service/Messaging/MessagingService.h"
#include "Core/Service/Notification/AndroidLocalNotificationService.h"
#include "Core/Service/Notification/LocalNotificationsAdapter.h"
#include "Core/Service/Notification/MobileRemoteNotificationService.h"
#include "Core/Service/Notification/PushNotificationService.h"
#include "Core/Service/Optimization/KestalPrivacyPolicyUpdateExperiment.h"
#include "Core/Service/Optimization/MellicCollectEmailDisabledCountriesExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Optimization/ThemeExperiment.h"
#include "Core/Service/Partner/DeepLinkFizzoEvent.h"
#include "Core/Service/Partner/LogPartnerAttempt.h"
#include "Core/Service/Partner/PartnerCheckEvent.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Core/Service/Performance/PerformanceSystem.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/AchievementSpriteProvider.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Service/Profile/IAchievementSpriteProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/ProfileService.h"
#include "Core/Service/RateUs/AndroidReviewService.h"
#include "Core/Service/RateUs/RateUsService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/RewardCenter/RewardCenterService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Service/Store/FetchProductsEvent.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/Store/PaymentInfoEvent.h"
#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Service/TableInvitation/InvitePlayersService.h"
#include "Core/Service/TapJoy/TapJoyService.h"
#include "Core/Service/Theme/ThemeService.h"
#include "Core/Service/TimeBonus/TimeBonusManager.h"
#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Service/Timing/TweenTimingManager.h"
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
#include "Core/Service/UserFeatures/UserFeatureService.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Core/Service/Vibration/MobileVibrationService.h"
#include "Core/Service/Vip/VipService.h"
#include "Core/Service/Vured/VuredTimeManager.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Core/View/ViewGeneratorThemeDecorator.h"
#include "Packages/CorvaneAnalytics/AnalyticsServiceBase.h"
#include "Packages/CorvaneCore/Logging/Config.h"
#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/IVibrator.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Json/JsonSerializerService.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Sdks/ICrashReporter.h"
#include "Platform/Sdks/ILocalNotifier.h"
#include "Platform/Sdks/IOfferWallSdk.h"
#include "Platform/Sdks/IPushSdk.h"
#include "Platform/Sdks/IShareSheet.h"
#include "Platform/Sdks/IStoreReview.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {
namespace {

using Locator = IContextInitializer::Locator;

/// The push service's id of the app, and the system level that the host stands in for.
constexpr std::string_view PushAppIdSetting = "PushAppId";
constexpr std::string_view SystemLevelSetting = "AndroidSdkLevel";

std::string WithoutTrailingSlash(std::string url)
{
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

/// The kit's logger writes through the game's logging facade, from its information level up.
void ConfigureKitLogging()
{
    namespace VLogger = Corvane::Core::VLogger;
    VLogger::Config::RegisterAppender("console", Logger::GetVLoggerAppender());
    constexpr bool safeMode = true;
    VLogger::Config::Current(New<VLogger::Config>(std::vector<VLogger::Config::LogConfigPtr>{
        std::make_shared<const VLogger::Config::LogConfig>(true, Corvane::Core::VLogger::LogLevel::Info, ".*",
                                                           std::vector<std::string>{"console"}, std::nullopt,
                                                           safeMode)}));
}

} // namespace

CommonContextInitializer::CommonContextInitializer(SceneServices scene) : _scene(std::move(scene)) {}

std::shared_ptr<Locator>
CommonContextInitializer::Initialize(const std::shared_ptr<IContextInitializer::Master>& master)
{
    const auto common = BindContext(ContextInitializerType::Master, master);
    RegisterFoundations(*common);
    RegisterModels(*common);
    RegisterPresentation(common);
    RegisterPlatformAndAccount(common);
    RegisterFeatures(common);
    return common;
}

std::shared_ptr<IPrefs> CommonContextInitializer::OpenPrefs(const std::filesystem::path& dataFolder)
{
    // A stored value of a class without a codec is dropped as unknown when the file is read, so every class that
    // the game stores is known first.
    LoginService::RegisterPrefCodecs();
    auto prefs = New<BinaryPrefs>(dataFolder, std::make_shared<EmptyFileSystemSyncer>());
    // What signs the player in again at the next start, as the same guest or through the same account; the player is
    // told when one of them cannot be written.
    prefs->SetVitalKeys({std::string(Constants::PrefKeyCachedDeviceId), std::string(Constants::PrefKeyLastLoginType),
                         std::string(Constants::PrefKeyFbUserId), std::string(Constants::PrefKeyAppleUserId)});
    return prefs;
}

void CommonContextInitializer::RegisterFoundations(Locator& common)
{
    common.Add<Platform::IJsonSerializerService>(New<Platform::JsonSerializerService>());
    common.Add<ITimerManager>(_scene.TimerManager);
    if (_scene.MainStarter)
        common.Add<IMainStarter>(_scene.MainStarter);
    const auto device = New<TarvoDeviceInfo>();
    common.Add(device);
    common.Add<ITimingManager>(New<TweenTimingManager>());
    common.Add<ITransitionManager>(New<TransitionManager>());
    common.Add<IApplicationEventHandler>(New<MonoApplicationEventHandler>(Platform::Get<Platform::Application>()));

    // A device that cannot name its data folder (the probe write failed on a full disk, and the platform's own
    // answer is missing) still has the host's.
    std::filesystem::path dataFolder = device->PersistentDataPath();
    if (dataFolder.empty())
        dataFolder = Platform::Get<Platform::Application>().DataFolder();
    Logger::Init(dataFolder, Platform::Get<Platform::Settings>());
    ConfigureKitLogging();

    const auto prefs = OpenPrefs(dataFolder);
    common.Add<IPrefs>(prefs);
    const Environment environment = ChosenEnvironment(*prefs);
    const auto corvane = New<CorvaneService>(CorvaneServiceOptions{.Environment = environment,
                                                                   .Version = BuildInfo::Version(),
                                                                   .BuildNumber = BuildInfo::BuildNumber(),
                                                                   .DeviceInfo = device});
    common.Add<ICorvaneService>(corvane);
    common.Add<ICorvanePackageProvider>(corvane);
    RegisterRemoteLogger(common);
    common.Add<IWebService>(New<WebService>(
        corvane->WebClient(), WebClientInfo{.Environment = environment, .BuildNumber = BuildInfo::BuildNumber()},
        EnvironmentExtension::BaseUrl(environment, Platform::Get<Platform::Settings>())));
}

Environment CommonContextInitializer::ChosenEnvironment(const IPrefs& prefs)
{
    // A tester switches the environment in the developer overlay, and it holds from the next start of a run with
    // the developer switch; every other run keeps the build's.
    if (!Platform::Get<Platform::Application>().DeveloperAids || !prefs.HasKey(Constants::Tester::LastEnvironmentKey))
        return BuildInfo::Environment;
    const std::int32_t chosen = prefs.GetInt(Constants::Tester::LastEnvironmentKey, 0);
    if (chosen < static_cast<int>(Environment::Dev) || chosen > static_cast<int>(Environment::Production))
        return BuildInfo::Environment;
    return static_cast<Environment>(chosen);
}

void CommonContextInitializer::RegisterModels(Locator& common)
{
    const auto activeGame = New<ActiveGameModel>();
    common.Add(New<CurrentRoomModel>());
    common.Add(New<UserModel>());
    common.Add(activeGame);
    common.Add(New<TosPpModel>());
    common.Add(New<UserBannedData>());
    const auto settings = New<SettingsModel>(common.Get<IPrefs>(),
                                             TarvoDeviceInfo::LanguageOf(common.Get<TarvoDeviceInfo>()->LocaleCode()));
    common.Add(settings);
    // The stored choice (or the device's language) decides which texts show, from the first screen on.
    common.Add<ILocalizationController>(New<LocalizationController>(settings));
    common.Add(New<GameChatMessages>());
    common.Add(New<OwnTurnTime>());
    common.Add(New<ServerRestartModel>());
    common.Add(New<CorvaneModel>());
    common.Add(New<InfoBarModel>());
    common.Add(New<ServerMaintenanceModel>());
    common.Add(New<TarvoErrorModel>());
    // The lists and invitations of the lobby are kept for the whole run, so that a reply that comes while the
    // lobby is being rebuilt still has its model.
    common.Add(New<LeaderboardCategories>());
    common.Add(New<Top25Model>());
    common.Add(New<PreviousTop25Model>());
    common.Add(New<InviteTablePlayers>());
    common.Add(New<InviteFromTableQueue>());
    common.Add(New<FeedbackModel>());
    common.Add(New<Announcements>());
    common.Add(New<AdmobModelList>());
    common.Add(New<ProductsData>());
    common.Add(New<StoreData>());
    common.Add(New<PaymentInfoModel>());
    RegisterBilling(common);
    // Before the friends service, which reads the gift-chip flag through it.
    common.Add<IPartnerService>(New<PartnerService>(
        PartnerService::Services{.Web = common.Get<IWebService>(),
                                 .User = common.Get<UserModel>(),
                                 .RemoteLogger = common.Get<Kvr::RemoteLogging::IRemoteLogger>(),
                                 .Salt = Constants::Partner::FizzoHash(),
                                 .Localize = [](std::string_view key) { return Util::Localized(key); }}));
}

void CommonContextInitializer::RegisterBilling(Locator& common)
{
    const auto corvane = common.Get<ICorvanePackageProvider>();
    const auto user = common.Get<UserModel>();
    const auto device = common.Get<TarvoDeviceInfo>();
    const auto billing = New<MobileBillingService>(MobileBillingService::Services{
        .ThreadDispatcher = corvane->ThreadDispatcher(),
        .ServiceClient = corvane->ServicesCommon(),
        .Preferences = corvane->Preferences(),
        .Tracker = New<GamePurchaseTracker>(common.Get<ITrackService>(), user),
        .Products = common.Get<ProductsData>(),
        .User = user,
        .Web = common.Get<IWebService>(),
        .Platform = device->Platform(),
        .PersistentDataPath = device->PersistentDataPath(),
        .CrashReports = common.Get<ICrashReportService>(),
        .RemoteLogger = common.Get<Kvr::RemoteLogging::IRemoteLogger>(),
        .GooglePublicKey =
            Platform::Get<Platform::Settings>().GetString(MobileBillingService::GooglePublicKeySetting, ""),
        .FindResource = nullptr});
    // A purchase of an earlier run that the store gave back and the server credited now: the balance is asked for
    // again, as after every purchase of this run, and a bought spin is fetched, so that the wheels offer it at once
    // instead of at the next arrival.
    billing->OnUnawaitedPurchaseCompleted.AddForEventLifetime(
        billing.get(), [requests = Handle<Locator>(&common)](const std::string& productId) {
            const auto locator = requests.Lock();
            if (!locator)
                return;
            if (const auto service = locator->Get<IRequestService>())
                service->SendGetChips();
            const auto products = locator->Get<ProductsData>();
            const auto wheels = locator->Get<IFortuneWheelService>();
            if (products && wheels && products->WheelProducts &&
                std::ranges::any_of(*products->WheelProducts,
                                    [&](const ProductItem& product) { return product.Id == productId; }))
                wheels->GetFreshUserData().Forget();
        });
    common.Add<IBillingService>(billing);
}

void CommonContextInitializer::RegisterPresentation(const std::shared_ptr<Locator>& common)
{
    const auto theme = New<ThemeService>(*common);
    common->Add<IThemeService>(theme);
    const auto viewGenerator = New<ViewGeneratorThemeDecorator>(_scene.ViewGenerator, theme);
    common->Add<IViewGenerator>(viewGenerator);
    common->Add<ILoadingController>(New<LoadingController>(viewGenerator));
    common->Add<ITransitionController>(New<TransitionController>(viewGenerator));
    RegisterCrashReports(*common);

    CountSession(*common);

    GameServerConnection::Register(common, common->Get<ICorvanePackageProvider>()->ThreadDispatcher());
    common->Add<ISessionService>(New<SessionService>(*common));
    common->Add<IRoomsService>(New<RoomsService>(*common));
    common->Add<IFriendGiftChipOperations>(New<FriendGiftChipOperations>(common->Get<IWebService>()));
    common->Add<IFriendsManager>(New<FriendsManager>(*common));
    const auto invitePlayers = New<InviteTablePlayers>();
    common->Add(invitePlayers);
    common->Add<IInvitePlayersService>(
        New<InvitePlayersService>(InvitePlayersService::Services{.Room = common->Get<CurrentRoomModel>(),
                                                                 .ActiveGame = common->Get<ActiveGameModel>(),
                                                                 .Friends = common->Get<IFriendsManager>(),
                                                                 .Players = invitePlayers,
                                                                 .Requests = common->Get<IRequestService>(),
                                                                 .Timing = common->Get<ITimingManager>()}));
}

void CommonContextInitializer::RegisterCrashReports(Locator& common)
{
    const auto reporter = Platform::Find<Platform::ICrashReporter>();
    if (!reporter)
        return;
    const auto reports =
        New<SdkCrashReportService>(reporter, Platform::Get<Platform::Settings>().GetString("CrashReporterApiKey"),
                                   BuildInfo::Version(), std::to_string(BuildInfo::BuildNumber()));
    reports->SetAppVersion(BuildInfo::Version());
    // Every line of the game's log becomes a breadcrumb of the next report; the log does not keep the service alive.
    Logger::Subscribe(
        [weak = std::weak_ptr<SdkCrashReportService>(reports)](Kvr::Logging::LogLevel level, const std::string& line) {
            if (const auto alive = weak.lock())
                alive->Log(level, line);
        });
    common.Add<ICrashReportService>(reports);
}

void CommonContextInitializer::CountSession(Locator& common)
{
    const auto prefs = common.Get<IPrefs>();
    const std::string key = std::string(SessionCounterKeyPrefix) + BuildInfo::Version();
    const int counter = prefs->GetInt(key, 0);
    Logger::Info("[MobileSumoLogicTracker]::Session Counter: {0}", counter);
    if (counter < MaxSessionCount) {
        Logger::Info("[MobileSumoLogicTracker]::CompleteSession Counter: {0}", counter);
        prefs->SetInt(key, counter + 1);
    }
}

void CommonContextInitializer::RegisterPlatformAndAccount(const std::shared_ptr<Locator>& common)
{
    const auto& settings = Platform::Get<Platform::Settings>();
    const auto prefs = common->Get<IPrefs>();
    common->Add<ILocalTrackingService>(New<LocalTrackingService>());
    const auto deviceIds = New<AndroidDeviceIdService>(
        prefs, [device = common->Get<TarvoDeviceInfo>()] { return device->DeviceUniqueIdentifier(); });
    common->Add<IDeviceIdProviderService>(deviceIds);
    common->Add<IDeviceIdFetcherService>(deviceIds);
    // Lives as long as the app: it adjusts the frame rate and render scale from the frames it measures, and its tier
    // goes with every frame-time sample.
    common->Add<PerformanceSystem>(New<PerformanceSystem>(common->Get<IApplicationEventHandler>()));
    common->Add<ITrackService>(
        New<VTrackAnalyticsService>(VTrackAnalyticsServices{.Corvane = common->Get<ICorvanePackageProvider>(),
                                                            .AppEvents = common->Get<IApplicationEventHandler>(),
                                                            .RemoteLayer = common->Get<IRemoteLayer>(),
                                                            .LocalTracking = common->Get<ILocalTrackingService>(),
                                                            .User = common->Get<UserModel>(),
                                                            .Prefs = prefs,
                                                            .DeviceIds = deviceIds,
                                                            .BuildNumber = BuildInfo::BuildNumber()}));
    common->Add<IFpsTrackService>(New<FpsTrackService>(FpsTrackServices{
        .AppEvents = common->Get<IApplicationEventHandler>(),
        .Performance = common->Get<PerformanceSystem>(),
        .TrackFrameTime =
            [corvane = common->Get<ICorvanePackageProvider>()](Corvane::Metrics::Analytics::GamePhase phase,
                                                               const std::string& userData, double milliseconds) {
                if (const auto analytics = corvane ? corvane->AnalyticsService() : nullptr)
                    analytics->DoTrackFrameTime(phase, userData, milliseconds);
            },
        .BuildNumber = std::to_string(BuildInfo::BuildNumber()),
        .ScreenDpi = Platform::Get<Platform::Application>().Screen.Dpi}));
    {
        const auto corvane = common->Get<ICorvanePackageProvider>();
        common->Add<IDeviceTrackService>(New<DeviceTrackService>(corvane ? corvane->BatchedTrackService() : nullptr,
                                                                 common->Get<TarvoDeviceInfo>()));
    }
    common->Add<ISumoLogicService>(New<DummySumoLogicService>());
    common->Add<IAppsFlyerTrackService>(New<AppsFlyerTrackService>(AppsFlyerTrackServices{
        .Corvane = common->Get<ICorvaneService>(),
        .Prefs = prefs,
        .Sdk = Platform::Find<Corvane::Metrics::UserAcquisition::IAttributionSdk>(),
        .ClientId = [device = common->Get<TarvoDeviceInfo>()] { return device ? device->ClientId().Value() : 0; },
        .InviteTemplateId = settings.GetString(std::string(AppsFlyerTrackService::InviteTemplateSetting),
                                               std::string(AppsFlyerTrackServices::DefaultInviteTemplateId))}));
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
    common->Add<IEventExecutor>(New<MonoEventExecutor>());
    common->Add<IFpsLogger>(New<FpsLogger>());
    // No social-network SDK runs on this host: against the sandbox its stand-in signs in as the sandbox accepts.
    const std::shared_ptr<ScriptedSocialNetworkSdk> socialNetwork =
        settings.Has(ScriptedSocialNetworkSdk::TokenKeySetting) ? ScriptedSocialNetworkSdk::ForSandbox(settings)
                                                                : New<ScriptedSocialNetworkSdk>();
    common->Add<IFacebookService>(New<FacebookService>(
        socialNetwork, prefs,
        FacebookService::Options{
            .GraphUrl = WithoutTrailingSlash(settings.GetString(FacebookService::GraphUrlSetting, "")),
            .AvatarFbAppId = settings.GetString(FacebookService::AvatarAppIdSetting, ""),
            .AvatarFbClientToken = settings.GetString(FacebookService::AvatarClientTokenSetting, "")}));
    common->Add<IAppleLoginService>(New<DummyAppleLoginService>());
    if (_scene.AudioMixer)
        common->Add<IAudioController>(New<AudioController>(_scene.AudioMixer, *common));
    const auto assets = Platform::Find<Platform::AssetLoader>();
    common->Add<IGiftInfoProvider>(New<GiftInfoProvider>(common->Get<IThemeService>(), assets));
    common->Add<IAchievementInfoProvider>(New<AchievementInfoProvider>(assets));
    common->Add<IAchievementSpriteProvider>(New<AchievementSpriteProvider>(assets));
    common->Add<IVibrationService>(
        New<MobileVibrationService>(common->Get<SettingsModel>(), Platform::Find<Platform::IVibrator>()));
    common->Add<IIdfaAuthorizationService>(New<IdfaDummyAuthorizationService>());
    RegisterExperiments(common);
    RegisterPrivacy(common);
    // The token step of a sign-in by e-mail code reads the proven address and its token from this service.
    RegisterEmailSignIn(*common);
    // The web login tells it the reward of an accepted invitation.
    common->Add<IInviteService>(
        New<MobileInviteService>(common->Get<IAppsFlyerTrackService>(), Platform::Find<Platform::IShareSheet>()));
    RegisterLogin(common);

    common->Add<IAutoDisplayViewService>(New<AutoDisplayService>(common));

    common->Add<IRateUsService>(New<RateUsService>(common->Get<UserModel>(), prefs,
                                                   New<AndroidReviewService>(Platform::Find<Platform::IStoreReview>()),
                                                   common->Get<ActiveGameModel>()));
}

namespace {

/// The catalogue and the payment summary that the sign-in fetches before connecting.
std::vector<LoginEvent::Fetch> StoreFetches(const std::shared_ptr<Locator>& common)
{
    // The fetched catalogue fills the products model, then prepares the store for it.
    const StoreServices store = CommonContextInitializer::StoreServicesOf(common);
    const auto run = [](QueueableEventPtr event) { return ExecuteAsTask(event).Then([](const ErrorPtr&) {}); };
    return {[store, run] { return run(New<FetchProductsEvent>(store)); },
            [store, run] { return run(New<PaymentInfoEvent>(store, nullptr)); }};
}

} // namespace

namespace {

/// The store's and the offers' purchases, made from the common context's services at each purchase.
class PurchaseFlowFactory final : public IPurchaseFlowFactory
{
public:
    explicit PurchaseFlowFactory(Handle<Locator> common) : _common(std::move(common)) {}

    std::shared_ptr<PurchaseFlowEvent> Create(PurchaseLocation location) override
    {
        const auto locator = _common.Lock();
        return locator ? New<PurchaseFlowEvent>(CommonContextInitializer::StoreServicesOf(locator), location) : nullptr;
    }

private:
    Handle<Locator> _common;
};

} // namespace

StoreServices CommonContextInitializer::StoreServicesOf(const std::shared_ptr<Locator>& common)
{
    // The attribution SDK's purchase record takes the price as invariant text.
    auto trackPurchase = [attribution = common->Get<IAppsFlyerTrackService>()](
                             const std::string& eventName, double price, const std::string& currencyCode,
                             const std::string& productId) {
        if (attribution)
            attribution->TrackPurchase(eventName, Runtime::ToText(price), currencyCode, productId);
    };
    return StoreServices{.Web = common->Get<IWebService>(),
                         .User = common->Get<UserModel>(),
                         .Popups = common->Get<IBasicPopupManager>(),
                         .Tracking = common->Get<ITrackService>(),
                         .Device = common->Get<TarvoDeviceInfo>(),
                         .Products = common->Get<ProductsData>(),
                         .Billing = common->Get<IBillingService>(),
                         .PaymentInfo = common->Get<PaymentInfoModel>(),
                         .PaymentInfoSalt = WebSalts::FromSettings(Platform::Get<Platform::Settings>()).PaymentInfo,
                         .TrackPurchase = std::move(trackPurchase),
                         // The ad service is made later in the start-up: looked up when a purchase refreshes it.
                         .MakeAdStatusEvent = [locator = std::weak_ptr<Locator>(common)]() -> QueueableEventPtr {
                             const auto held = locator.lock();
                             const auto ads = held ? held->Get<IAdService>() : nullptr;
                             return ads ? ads->GetAdStatusEvent() : nullptr;
                         },
                         // So is the reward center, whose steps a purchase may have completed.
                         .InitializeRewardCenter = [locator = std::weak_ptr<Locator>(common)]() -> Task<> {
                             const auto held = locator.lock();
                             const auto rewardCenter = held ? held->Get<IRewardCenterService>() : nullptr;
                             return rewardCenter ? Task<>(rewardCenter->InitializeDataAsync()) : Task<>::Completed();
                         }};
}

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

std::vector<LoginEvent::Fetch> CommonContextInitializer::LoginFetches(const std::shared_ptr<Locator>& common)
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

void CommonContextInitializer::RegisterLogin(const std::shared_ptr<Locator>& common)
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
                  .OnWebLoginSucceeded = OnWebLogin(common),
                  .OnPrivacyCleared = OnPrivacyCleared(common),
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

void CommonContextInitializer::RegisterVured(Locator& common)
{
    common.Add(New<VuredModel>(common.Get<IPrefs>()));
    common.Add(New<VuredTileHelper>(common.Get<ActiveGameModel>()));
    common.Add<IVuredTimeManager>(New<VuredTimeManager>(common.Get<ITimerManager>()));
}

void CommonContextInitializer::RegisterTimeBonus(const std::shared_ptr<Locator>& common)
{
    common->Add<ITimeBonusManager>(New<TimeBonusManager>(
        TimeBonusManager::Services{
            .Requests = common->Get<IRequestService>(),
            .Game = common->Get<ActiveGameModel>(),
            .User = common->Get<UserModel>(),
            .RemoteLayer = common->Get<IRemoteLayer>(),
            .Notifications = New<TimeBonusNotificationCenter>(
                New<LocalNotificationsAdapter>(common->Get<IPushNotificationService>()->GetLocalNotificationService()),
                common->Get<SettingsModel>())},
        [locator = Handle<Locator>(common)](std::shared_ptr<TimeBonusModel> model,
                                            Handle<IContext> context) -> std::shared_ptr<ITimeBonusController> {
            const auto services = locator.Lock();
            if (!services)
                return nullptr;
            return New<TimeBonusController>(services, std::move(context), std::move(model));
        }));
}

void CommonContextInitializer::RegisterDeepLinksAndNotifications(const std::shared_ptr<Locator>& common)
{
    // The operations are made when their link arrives, by which time the popup manager is registered too.
    const Handle<Locator> services(common);
    const auto make = [services](auto build) -> DeepLinkFactory::Maker {
        return [services, build](const std::string& url) -> std::shared_ptr<DeepLinkEvent> {
            const auto locator = services.Lock();
            return locator ? std::shared_ptr<DeepLinkEvent>(build(*locator, url)) : nullptr;
        };
    };
    const std::string giftLinkSalt = WebSalts::FromSettings(Platform::Get<Platform::Settings>()).GiftLink;
    const auto deepLinks = New<DeepLinkService>(New<DeepLinkFactory>(DeepLinkFactory::Makers{
        .Fizzo = make([](Locator& locator, const std::string& url) {
            return New<DeepLinkFizzoEvent>(
                DeepLinkFizzoEvent::Services{.Web = locator.Get<IWebService>(),
                                             .User = locator.Get<UserModel>(),
                                             .Partners = locator.Get<IPartnerService>(),
                                             .RemoteLogger = locator.Get<Kvr::RemoteLogging::IRemoteLogger>(),
                                             .Popups = locator.Get<IBasicPopupManager>(),
                                             .CurrencyAnimation = locator.Get<ICurrencyAnimationService>(),
                                             .PartnerSalt = Constants::Partner::FizzoHash(),
                                             .NowUnixSeconds = [] { return DateTime::UtcNow().ToUnixSeconds(); }},
                url);
        }),
        .NotificationKey = make([](Locator& locator, const std::string& url) {
            return New<DeepLinkNotificationKeyEvent>(url, locator.Get<ITrackService>(), locator.Get<UserModel>());
        }),
        .GiftByLink = make([giftLinkSalt](Locator& locator, const std::string& url) {
            return New<DeepLinkGiftByLinkEvent>(
                url, DeepLinkGiftByLinkEvent::Services{.User = locator.Get<UserModel>(),
                                                       .Web = locator.Get<IWebService>(),
                                                       .Popups = locator.Get<IBasicPopupManager>(),
                                                       .CurrencyAnimation = locator.Get<ICurrencyAnimationService>(),
                                                       .GiftLinkSalt = giftLinkSalt});
        }),
        .InviteByLink = make([](Locator& locator, const std::string& url) {
            return New<DeeplinkInviteByLinkEvent>(url, locator.Get<IWebService>());
        })}));
    common->Add<IDeepLinkService>(deepLinks);
    // Invitation and gift links made from attribution deep links join the other links.
    if (const auto attribution = common->Get<IAppsFlyerTrackService>())
        attribution->OnAppsflyerLinkReceived().AddForEventLifetime(
            deepLinks.get(), [links = deepLinks.get()](const std::string& link) { links->SetDeepLink(link); });
    const auto applicationEvents = common->Get<IApplicationEventHandler>();
    applicationEvents->OnDeepLinkActivated().AddForEventLifetime(
        deepLinks.get(),
        [links = deepLinks.get()](const std::string& url) { links->OnApplicationDeepLinkActivated(url); });

    const auto& settings = Platform::Get<Platform::Settings>();
    const auto remote = New<MobileRemoteNotificationService>(
        deepLinks, common->Get<UserModel>(), common->Get<UserBannedData>(), applicationEvents,
        MobileRemoteNotificationService::Options{.Sdk = Platform::Find<Platform::IPushSdk>(),
                                                 .AppId = settings.GetString(PushAppIdSetting, ""),
                                                 .SystemLevel =
                                                     static_cast<int>(settings.GetInt(SystemLevelSetting, 33))});
    const auto local = New<AndroidLocalNotificationService>(Platform::Find<Platform::ILocalNotifier>());
    common->Add<IPushNotificationService>(New<PushNotificationService>(remote, local, applicationEvents));
}

void CommonContextInitializer::RegisterExperiments(const std::shared_ptr<Locator>& common)
{
    const auto experiments =
        New<OptimizationService>(common->Get<ICorvanePackageProvider>()->DravexService(), common->Get<IPrefs>(),
                                 common->Get<CorvaneModel>(), BuildInfo::Version());
    common->Add<OptimizationServiceBase>(experiments);
    // The features that follow an experiment take its value, or their default without one, after every request.
    experiments->OnExperimentsReady().AddForEventLifetime(
        experiments.get(), [weak = Handle<OptimizationServiceBase>(experiments),
                            theme = Handle<IThemeService>(common->Get<IThemeService>()),
                            tosPp = Handle<TosPpModel>(common->Get<TosPpModel>())] {
            const auto service = weak.Lock();
            if (!service)
                return;
            if (const auto themes = As<ThemeService>(theme.Lock())) {
                const auto experiment = service->GetExperiment<ThemeExperiment>();
                themes->OnExperimentsReady(experiment ? std::optional(experiment->ThemeType) : std::nullopt);
            }
            if (const auto model = tosPp.Lock()) {
                const auto experiment = service->GetExperiment<KestalPrivacyPolicyUpdateExperiment>();
                model->SetExperiment(experiment ? std::optional<std::string_view>(experiment->Variant()) : std::nullopt,
                                     experiment && experiment->IsActive);
            }
        });
}

void CommonContextInitializer::RegisterAds(const std::shared_ptr<Locator>& common)
{
    const Platform::Settings& settings = Platform::Get<Platform::Settings>();
    const auto device = common->Get<TarvoDeviceInfo>();
    // A host that cannot tell its form factor, as the desktop, counts as the phone build the game plays as: the
    // ads SDK refuses a start without a known client.
    int clientId = device ? device->ClientId().Value() : 0;
    if (clientId <= 0)
        clientId = Corvane::Core::ClientId::AndroidPhone.Value();
    ZuvaAdsSdk::InstallConsent({.Http = Platform::Find<Platform::IHttpClient>(),
                                .Host = WithoutTrailingSlash(settings.GetString("CorvaneServiceUrl")),
                                .Production = BuildInfo::Environment == Environment::Production,
                                .ClientId = std::to_string(clientId)});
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
            const auto held = locator.lock();
            return held ? held->Get<IInterstitialAdService>() : nullptr;
        },
        .ClientId = [clientId] { return clientId; },
        .AppId = common->Get<ICorvanePackageProvider>()->AppId(),
        .AppVersion = BuildInfo::Version(),
        .MediatorSdkKey = settings.GetString("AdsMediatorSdkKey"),
        .ConsentSdkVersion = settings.GetString("ConsentSdkVersion"),
        .EngineVersion = settings.GetString("EngineVersion")});
    common->Add<IRewardedAdService>(ads);
    common->Add<IAdService>(ads);
    common->Add<IInterstitialAdService>(New<InterstitialAdService>(common->Get<IPrefs>(), common->Get<UserModel>(), ads,
                                                                   common->Get<ISessionService>()));
}

std::function<Task<std::optional<UsPrivacyStatus>>()>
CommonContextInitializer::UsPrivacyOf(const std::shared_ptr<Locator>& common)
{
    // The privacy-compliance configuration of the maker's kit says whether the player is under the US rules and
    // opted out; without one the player is no such user.
    return [locator = std::weak_ptr<Locator>(common)]() -> Task<std::optional<UsPrivacyStatus>> {
        const auto held = locator.lock();
        const auto corvane = held ? held->Get<ICorvaneService>() : nullptr;
        const auto compliance = corvane ? corvane->ComplianceRemoteConfigProvider() : nullptr;
        if (!compliance)
            return Task<std::optional<UsPrivacyStatus>>::FromResult(std::nullopt);
        using Config = Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfig;
        return compliance->GetConfigAsync().Then([](const std::optional<Config>& config) {
            return config ? std::optional(
                                UsPrivacyStatus{.IsCcpaUser = config->IsCcpaUser,
                                                .IsOptedOut = config->CcpaStatus ==
                                                              Corvane::Metrics::UserAcquisition::CcpaStatus::OptedOut})
                          : std::nullopt;
        });
    };
}

void CommonContextInitializer::RegisterOfferWall(const std::shared_ptr<Locator>& common)
{
    const auto offerWall = New<TapJoyService>(
        TapJoyService::Services{.Sdk = Platform::Find<Platform::IOfferWallSdk>(),
                                .Web = common->Get<IWebService>(),
                                .Products = common->Get<ProductsData>(),
                                .Tracking = common->Get<ITrackService>(),
                                .Pages = common->Get<ILocalTrackingService>(),
                                .User = common->Get<UserModel>(),
                                .RewardedAds = common->Get<IRewardedAdService>(),
                                .Campaigns = common->Get<ICampaignService>(),
                                .MakerId =
                                    [maker = Handle<CorvaneModel>(common->Get<CorvaneModel>())] {
                                        const auto model = maker.Lock();
                                        return model ? model->Vyid : std::int64_t(0);
                                    },
                                .UsPrivacy = UsPrivacyOf(common),
                                .SdkKey = Platform::Get<Platform::Settings>().GetString("OfferWallSdkKey")});
    common->Add<ITapJoyService>(offerWall);
    // The SDK is brought up the first time a wall is open, and only where the host has one.
    offerWall->OnTapJoyServiceStatus().AddForEventLifetime(offerWall.get(), [service = offerWall.get()](bool open) {
        if (!open || service->IsTapJoySdkInitialized())
            return;
        if (!Platform::Find<Platform::IOfferWallSdk>()) {
            Logger::Info("[TapJoyService] this host has no offer-wall SDK");
        } else {
            service->SetTapJoySdkInitialized(true);
            service->OnSdkObjectCreated();
        }
        service->OnTapJoyServiceStatus().RemoveAll(service);
    });
}

void CommonContextInitializer::RegisterFeatures(const std::shared_ptr<Locator>& common)
{
    RegisterDeepLinksAndNotifications(common);
    RegisterAds(common);
    common->Add<ILevelService>(New<LevelService>(*common));
    common->Add<IProfileService>(New<ProfileService>(*common));
    common->Add<IVipService>(New<VipService>(*common));
    const auto flyIns = New<CurrencyAnimationService>(*common);
    common->Add<ICurrencyAnimationService>(flyIns);
    common->Add<ICurrencyAnimatorHost>(flyIns);
    common->Add<IVedozoService>(New<VedozoService>(*common));
    common->Add<IDailyBonusService>(New<DailyBonusService>(common->Get<ILoadingController>(),
                                                           common->Get<IWebService>(), common->Get<IVipService>()));
    common->Add<IUserFeatureService>(New<UserFeatureService>(common->Get<IWebService>()));
    const auto campaignProvider = New<CampaignProvider>();
    common->Add<ICampaignProvider>(campaignProvider);
    common->Add<ICampaignService>(New<CampaignService>(common->Get<ProductsData>(), common->Get<IDailyBonusService>(),
                                                       common->Get<UserModel>(), campaignProvider));
    common->Add(New<ShownPopupList>());
    RegisterOfferWall(common);
    common->Add<IRewardCenterService>(New<RewardCenterService>(*common));
    common->Add<IPurchaseFlowFactory>(New<PurchaseFlowFactory>(Handle<Locator>(common)));
    common->Add<IFortuneWheelService>(New<FortuneWheelService>(FortuneWheelService::Services{
        .Web = common->Get<IWebService>(),
        .User = common->Get<UserModel>(),
        .Products = common->Get<ProductsData>(),
        .Executor = common->Get<IEventExecutor>(),
        .Tracking = common->Get<ITrackService>(),
        .RewardedAds = common->Get<IRewardedAdService>(),
        .Timing = common->Get<ITimingManager>(),
        .MakeInAppPurchase = [services = Handle<Locator>(common)]() -> std::shared_ptr<PurchaseFlowEvent> {
            const auto locator = services.Lock();
            return locator ? New<PurchaseFlowEvent>(CommonContextInitializer::StoreServicesOf(locator),
                                                    PurchaseLocation::FortuneWheel)
                           : nullptr;
        }}));
    RegisterVured(*common);
    RegisterTimeBonus(common);
}

void CommonContextInitializer::RegisterEmailSignIn(Locator& common)
{
    const auto corvane = common.Get<ICorvanePackageProvider>();
    const auto settingsModel = common.Get<SettingsModel>();
    const auto mellic = New<MellicService>(
        corvane->WebClient(), common.Get<CorvaneModel>(),
        MellicService::Options{
            .BaseUrl = WithoutTrailingSlash(Platform::Get<Platform::Settings>().GetString("CorvaneServiceUrl")),
            .LoginAppId = [corvane] { return corvane->AppId(); },
            .Locale = [settingsModel] { return settingsModel->LanguageCode(); }});
    common.Add<IMellicService>(mellic);

    const auto loginWithEmail = New<LoginWithEmailService>(common.Get<IWebService>(), mellic,
                                                           common.Get<ITrackService>(), common.Get<UserModel>());
    common.Add<ILoginWithEmailService>(loginWithEmail);
    common.Add<ILoginWithEmailAnalytics>(loginWithEmail);

    // The e-mail linking of social-network accounts, with the marketing consent of the linked address.
    const auto messaging = New<MessagingService>(corvane->MessagingService());
    common.Add<IMessagingService>(messaging);
    const auto linking = New<LinkingEmailService>(LinkingEmailService::Dependencies{
        .Web = common.Get<IWebService>(),
        .Prefs = common.Get<IPrefs>(),
        .Mellic = mellic,
        .Messaging = messaging,
        .Tracking = common.Get<ITrackService>(),
        .User = common.Get<UserModel>(),
    });
    common.Add<ILinkingEmailService>(linking);
    common.Add<ILinkingEmailAnalytics>(linking);
    // Each sign-in's experiments start the linking flow, which stays off in the countries its experiment names.
    if (const auto experiments = common.Get<OptimizationServiceBase>())
        experiments->OnExperimentsReady().AddForEventLifetime(
            linking.get(),
            [weak = Handle<LinkingEmailService>(linking), source = Handle<OptimizationServiceBase>(experiments)] {
                const auto service = weak.Lock();
                const auto optimization = source.Lock();
                if (!service || !optimization)
                    return;
                const auto experiment = optimization->GetExperiment<MellicCollectEmailDisabledCountriesExperiment>();
                service->OnExperimentsReady(experiment ? std::optional(experiment->IsDisabled) : std::nullopt).Forget();
            });
}

} // namespace Quadrel::Core

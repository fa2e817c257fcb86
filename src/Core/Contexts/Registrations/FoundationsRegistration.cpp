#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Contexts/TransitionManager.h"
#include "Core/Logging/FpsLogger.h"
#include "Core/Logging/IFpsLogger.h"
#include "Core/Logging/Logger.h"
#include "Core/Logging/RemoteLogging.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Preferences/EmptyFileSystemSyncer.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/Executors/MonoEventExecutor.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Packages/CorvaneCore/Logging/Config.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Json/JsonSerializerService.h"

namespace Quadrel::Core {

using Registrations::Locator;

namespace Registrations {
namespace {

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

void RegisterFoundations(Locator& common, const SceneServices& scene)
{
    common.Add<Platform::IJsonSerializerService>(New<Platform::JsonSerializerService>());
    common.Add<ITimerManager>(scene.TimerManager);
    if (scene.MainStarter)
        common.Add<IMainStarter>(scene.MainStarter);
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

    const auto prefs = CommonContextInitializer::OpenPrefs(dataFolder);
    common.Add<IPrefs>(prefs);
    const Environment environment = CommonContextInitializer::ChosenEnvironment(*prefs);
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

void RegisterPlayerModel(Locator& common)
{
    common.Add(New<UserModel>());
}

void RegisterEventExecutor(Locator& common)
{
    common.Add<IEventExecutor>(New<MonoEventExecutor>());
    common.Add<IFpsLogger>(New<FpsLogger>());
}

std::string WithoutTrailingSlash(std::string url)
{
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

} // namespace Registrations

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

} // namespace Quadrel::Core

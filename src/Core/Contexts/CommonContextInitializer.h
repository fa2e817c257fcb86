#pragma once

#include "Core/Contexts/IContextInitializer.h"
#include "Core/Contexts/IMainStarter.h"
#include "Core/Remote/Web/WebTypes.h"
#include "Core/Service/Login/LoginEvent.h"
#include "Core/Service/Store/StoreServices.h"

#include <filesystem>
#include <vector>

namespace Quadrel::Engine {
class IAudioMixerService;
}

namespace Quadrel::Core {

class IPrefs;
struct UsPrivacyStatus;
class ITimerManager;
class IViewGenerator;

/// What the scene hands the composition root: objects that live in the scene rather than in the locator.
struct SceneServices
{
    std::shared_ptr<IViewGenerator> ViewGenerator;
    std::shared_ptr<ITimerManager> TimerManager;
    std::shared_ptr<Engine::IAudioMixerService> AudioMixer;
    /// The table's screen, whose pool of tile views the scene makes; absent where there is no table to show.
    std::shared_ptr<IContextInitializer> GameContext;
    /// The app's entry object, registered as it is; absent where nothing starts the app.
    std::shared_ptr<IMainStarter> MainStarter;
};

/// The composition root: creates every shared service and model once and registers it in the master context. The
/// order is a dependency order: a constructor that looks something up finds it registered above.
class CommonContextInitializer
{
public:
    /// A build counts its first starts up to this many.
    static constexpr int MaxSessionCount = 6;
    static constexpr std::string_view SessionCounterKeyPrefix = "SumoSessionCounter_";

    /// The game's preferences in the data folder, read after the codecs of every class that the game stores.
    static std::shared_ptr<IPrefs> OpenPrefs(const std::filesystem::path& dataFolder);
    /// The web environment of this start: the one a tester chose in the developer overlay, in a run with the
    /// developer switch, else the build's.
    static Environment ChosenEnvironment(const IPrefs& prefs);

    explicit CommonContextInitializer(SceneServices scene);

    /// Returns the locator bound to the master context, through which everything was registered.
    std::shared_ptr<IContextInitializer::Locator>
    Initialize(const std::shared_ptr<IContextInitializer::Master>& master);

    /// What a successful web login hands to the campaigns, the e-mail linking, the reward center and the experiments.
    static std::function<void(const WebLoginResponse&)>
    OnWebLogin(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// What runs once the sign-in's consent and age-gate waits are settled: the app analytics, then attribution.
    static std::function<void()> OnPrivacyCleared(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// What the purchase operations are built from; the services made later in the start-up are looked up when used.
    static StoreServices StoreServicesOf(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// The offer wall's US privacy state: the maker kit's privacy-compliance configuration, when there is one.
    static std::function<Task<std::optional<UsPrivacyStatus>>()>
    UsPrivacyOf(const std::shared_ptr<IContextInitializer::Locator>& common);

private:
    void RegisterFoundations(IContextInitializer::Locator& common);
    void RegisterModels(IContextInitializer::Locator& common);
    /// The store purchases, built over the models just registered.
    static void RegisterBilling(IContextInitializer::Locator& common);
    void RegisterPresentation(const std::shared_ptr<IContextInitializer::Locator>& common);
    void RegisterPlatformAndAccount(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// The login service over the sign-in chain, once everything the chain uses is registered.
    static void RegisterEmailSignIn(IContextInitializer::Locator& common);
    static void RegisterLogin(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// The fetches that run beside the connection after each web login.
    static std::vector<LoginEvent::Fetch> LoginFetches(const std::shared_ptr<IContextInitializer::Locator>& common);
    void RegisterFeatures(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// The ad service with the ads SDK's consent set-up, and the interstitial rules over it.
    static void RegisterAds(const std::shared_ptr<IContextInitializer::Locator>& common);
    static void RegisterOfferWall(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// The Vured mode's model, tile rules and schedule, which the sign-in fills.
    static void RegisterVured(IContextInitializer::Locator& common);
    /// The chest's manager, which makes the chest of each table.
    static void RegisterTimeBonus(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// The experiment service, and the features that take their settings from its answers.
    static void RegisterExperiments(const std::shared_ptr<IContextInitializer::Locator>& common);
    /// The privacy state, the video-privacy consent, the age gate and the sign-in's wait for them.
    static void RegisterPrivacy(const std::shared_ptr<IContextInitializer::Locator>& common);
    static void RegisterDeepLinksAndNotifications(const std::shared_ptr<IContextInitializer::Locator>& common);
    static void RegisterCrashReports(IContextInitializer::Locator& common);
    static void CountSession(IContextInitializer::Locator& common);

    SceneServices _scene;
};

} // namespace Quadrel::Core

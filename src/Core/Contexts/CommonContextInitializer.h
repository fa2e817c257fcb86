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
/// order is a dependency order: a constructor that looks something up finds it registered above. Each feature's
/// registrations are in a file of its own under `Contexts/Registrations`, named after the feature.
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
    // The start-up's four rounds, each a list of the features' registrations (Registrations/Registrations.h) in
    // their order.
    void RegisterModels(IContextInitializer::Locator& common);
    void RegisterPresentation(const std::shared_ptr<IContextInitializer::Locator>& common);
    void RegisterPlatformAndAccount(const std::shared_ptr<IContextInitializer::Locator>& common);
    void RegisterFeatures(const std::shared_ptr<IContextInitializer::Locator>& common);

    SceneServices _scene;
};

} // namespace Quadrel::Core

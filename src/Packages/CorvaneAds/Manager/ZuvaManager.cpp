/*
 * Fronts the ads SDK for the game: it checks the start-up parameters, fills gaps in the user
 * context, starts a runner and relays the run's shared notices as its own events. Initialisation
 * has a fixed order: validate, cascade and swap the context, fill ClientParameters, attach the
 * listeners, then start the runner. The instance, the test mode and the experiment flags live in a
 * run-scoped registry behind the static methods. Queries that need the runner give an empty or
 * default answer while there is none, except AdFactory, which throws.
 */
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/AdsRuntimeHooks.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Logging/EventLogger.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Runner/AdsRunner.h"
#include "Packages/CorvaneAds/Runner/InitializationAdsRunner.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Console.h"
#include "Runtime/Exception.h"
#include "Runtime/MainLoop.h"

#include <charconv>

namespace Corvane::Ads {

namespace {

struct ManagerRegistry
{
    // This strong reference keeps the registered manager alive. Made holds weak ones, so listing a
    // manager there does not prolong its life.
    std::shared_ptr<ZuvaManager> Instance;
    bool TestMode = false;
    // Both flags are read in StartRunner at the moment the runner is made; a change after that
    // counts at the next start.
    bool IsInitializationFlowExperimentationEnabled = false;
    bool IsInitializationFlowForceAnonymousAuthProvider = false;
    /// Every manager made in this run, registered or not, oldest first.
    std::vector<std::weak_ptr<ZuvaManager>> Made;
};

/// The packaged setting of the engine's version that the SDK and the ads API are told; empty without one.
constexpr std::string_view EngineVersionKey = "EngineVersion";

std::string EngineVersion()
{
    const auto settings = Platform::Find<Platform::Settings>();
    return settings ? settings->GetString(EngineVersionKey, "") : std::string();
}

} // namespace

// Returns null when nothing is registered, unless test mode finds a living manager to adopt. It
// does not create one; that is left to Create.
std::shared_ptr<ZuvaManager> ZuvaManager::Instance()
{
    ManagerRegistry& registry = RunScoped<ManagerRegistry>();
    if (registry.Instance || !registry.TestMode)
        return registry.Instance;
    // A test may make its manager directly: the first one alive becomes the instance.
    for (const std::weak_ptr<ZuvaManager>& made : registry.Made)
        if (auto manager = made.lock()) {
            // The adoption lasts: the registry now shares ownership, and later calls return this
            // manager at the first check even if test mode has been switched off since.
            registry.Instance = std::move(manager);
            break;
        }
    return registry.Instance;
}

void ZuvaManager::SetTestMode(bool testMode)
{
    RunScoped<ManagerRegistry>().TestMode = testMode;
}

bool ZuvaManager::TestMode()
{
    return RunScoped<ManagerRegistry>().TestMode;
}

// The factory belongs to the runner, so this throws before the first start, after Dispose, and
// also while a runner exists but has no factory. A caller therefore does not have to test the
// result for null.
std::shared_ptr<IAdFactory> ZuvaManager::AdFactory() const
{
    std::shared_ptr<IAdFactory> factory = _adsRunner ? _adsRunner->AdFactory() : nullptr;
    if (!factory)
        throw InvalidOperationException("Ad factory has not been started");
    return factory;
}

void ZuvaManager::SetInitializationFlowExperimentation(bool enabled, bool forceAnonymousAuthProvider)
{
    ManagerRegistry& registry = RunScoped<ManagerRegistry>();
    registry.IsInitializationFlowExperimentationEnabled = enabled;
    registry.IsInitializationFlowForceAnonymousAuthProvider = forceAnonymousAuthProvider;
}

// A second call makes nothing new: it warns and returns the registered manager. The check looks at
// the registry and not at Instance(), so a manager that a test made directly and that was not yet
// adopted is passed over, and a new one is registered.
std::shared_ptr<ZuvaManager> ZuvaManager::Create()
{
    ManagerRegistry& registry = RunScoped<ManagerRegistry>();
    if (registry.Instance) {
        Console::Warning("Another instance of ZuvaManager already exists. Destroying this object");
        return registry.Instance;
    }
    registry.Instance = New<ZuvaManager>();
    return registry.Instance;
}

ZuvaManager::ZuvaManager() : _zuvaContext(New<ZuvaContext>())
{
    std::vector<std::weak_ptr<ZuvaManager>>& made = RunScoped<ManagerRegistry>().Made;
    // Dropping the dead entries at each construction keeps the list from growing over a long run.
    // Appending at the end keeps the oldest first, the order in which Instance searches.
    std::erase_if(made, [](const std::weak_ptr<ZuvaManager>& manager) { return manager.expired(); });
    made.push_back(Self(this));
    // Refreshes asked for before the init configuration chose the event logger wait for that choice.
    AdsRuntimeHooks::Current().RefreshEventLoggerSession = [] { EventLogger::Instance().RefreshSession(); };
}

// The runner's notifications follow the manager's lifetime; they may already be gone with the run.
ZuvaManager::~ZuvaManager() = default;

// Gathers all the problems into one text instead of stopping at the first; an empty result means
// the parameters are valid. With client ID 0, no app ID and version "1.0" it gives "Empty appID
// Invalid clientId: 0". The space that ends the first two messages keeps them apart from what
// follows.
std::string ZuvaManager::ValidateInitializeSDKParameters(int clientID, const OptionalText& appID,
                                                         const OptionalText& appVersion)
{
    std::string result;
    if (!appID || appID->empty())
        result += "Empty appID ";
    if (!appVersion || appVersion->empty())
        result += "Empty appVersion ";
    if (clientID <= 0)
        result += "Invalid clientId: " + std::to_string(clientID);
    return result;
}

void ZuvaManager::InitializeSDKWithZuvaContext(int clientID, const OptionalText& appID,
                                               std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appVersion)
{
    // The other overload takes no app ID but validates and passes on this field, so it has to be
    // stored first. It stays stored even when the validation then fails.
    _appID = appID;
    InitializeSDKWithZuvaContext(clientID, std::move(zuvaContext), appVersion);
}

void ZuvaManager::InitializeSDKWithZuvaContext(int clientID, std::shared_ptr<ZuvaContext> zuvaContext,
                                               const OptionalText& appVersion)
{
    const std::string invalid = ValidateInitializeSDKParameters(clientID, _appID, appVersion);
    // A failure reaches the game through the same event as a finished start, with SDK unknown and
    // the collected text. The method returns before the context, the client parameters or the
    // runner are touched, but clearing _isInitialized makes Pause and Resume ineffective even if
    // an earlier runner still exists.
    if (!invalid.empty()) {
        Console::Error("InitializeSDKWithZuvaContext error: " + invalid);
        _isInitialized = false;
        OnSDKInitialized.RaiseGuarded(ZuvaConstants::SDK::unknown, invalid);
        return;
    }
    if (zuvaContext) {
        // The cascade has to precede the assignment below: the old context supplies what the new
        // one lacks, and the assignment releases this manager's hold on it. A null argument skips
        // the block and keeps the current context.
        CascadeContext(_zuvaContext ? _zuvaContext->GetUserContext().get() : nullptr,
                       zuvaContext->GetUserContext().get());
        _zuvaContext = std::move(zuvaContext);
        // Both setters receive the new context's own values, so these two settings are not
        // inherited from the old context.
        _zuvaContext->SetEnableCmpPassiveMode(_zuvaContext->EnableCmpPassiveMode());
        _zuvaContext->SetUsercentricsSdkVersion(_zuvaContext->UsercentricsSdkVersion());
    }
    ClientParameters& client = ClientParameters::Instance();
    // Filled before StartRunner, which reads the client ID and the app version back from here.
    // Values set earlier through SetAppID, SetAppVersion or SetClientID are replaced at this
    // point.
    client.ClientId = clientID;
    client.AppVersion = appVersion;
    client.SdkVersion = std::string(ZuvaConstants::NOVUM_SDK_VERSION);
    client.NovumVersion = EngineVersion();
    client.AppId = _appID;
    _adClientConfigOptions->SetDevelopmentModeEnabled(_developmentModeEnabled);
    _adClientConfigOptions->SetContinueLoadingI12Enabled(_continueLoadingI12Enabled);
    _adClientConfigOptions->SetNetworksTestModeEnabled(_networksTestModeEnabled);
    // Listening starts before the runner does, so that a notice raised during start-up is not
    // missed.
    SubscribeToRunner();
    StartRunner();
}

// Fills gaps in the destination and keeps the values it already has. If the source has player ID
// "a", a destination with "b" stays at "b", while a blank one becomes "a". When either side is
// null nothing is copied.
void ZuvaManager::CascadeContext(UserContext* source, UserContext* destination)
{
    if (!source || !destination)
        return;
    using Getter = OptionalText (UserContext::*)() const;
    using Setter = void (UserContext::*)(OptionalText);
    // Getter and setter pairs let one loop apply the same rule to each field. Every value is
    // decided on its own here, unlike the sign-in data further down.
    const std::pair<Getter, Setter> values[] = {
        {&UserContext::PlayerId, &UserContext::SetPlayerId},
        {&UserContext::FacebookId, &UserContext::SetFacebookId},
        {&UserContext::FacebookToken, &UserContext::SetFacebookToken},
        {&UserContext::RukId, &UserContext::SetRukId},
        {&UserContext::RukToken, &UserContext::SetRukToken},
        {&UserContext::VLiveId, &UserContext::SetVLiveId},
        {&UserContext::VLiveToken, &UserContext::SetVLiveToken},
    };
    for (const auto& [get, set] : values)
        if (IsBlank((destination->*get)()) && !IsBlank((source->*get)()))
            (destination->*set)((source->*get)());
    // The sign-in data moves as a group, so that values from two sources are not mixed. A single
    // non-blank value in the destination blocks the copy: one that has just an snId keeps its
    // blank token even if the source has one.
    const UserAuthInfo to = destination->GetUserAuthInfo();
    const UserAuthInfo from = source->GetUserAuthInfo();
    if (IsBlank(to.snId) && IsBlank(to.snVyid) && IsBlank(to.SnAuthToken) &&
        (!IsBlank(from.snId) || !IsBlank(from.snVyid) || !IsBlank(from.SnAuthToken)))
        destination->SetUserAuthInfo(from.snId, from.snVyid, from.SnAuthToken, std::nullopt);
    for (const TargetingParameter& parameter : source->TargetingParameters()) {
        // Parameters are matched by key alone, so the destination's value wins over a different
        // one in the source. The list is fetched again on each pass and so includes what was just
        // added: of two source entries with the same key, the first is taken.
        const auto& existing = destination->TargetingParameters();
        if (std::ranges::none_of(existing, [&](const auto& entry) { return entry.key == parameter.key; }))
            destination->AddCustomTargetingParameter(parameter);
    }
}

void ZuvaManager::SubscribeToRunner()
{
    // A retried initialisation subscribes again: drop the earlier subscriptions, so that each notice is raised once.
    UnsubscribeFromRunner();
    // The notices come from an object shared across the run and not from the runner itself, which
    // is why they can be subscribed to before a runner exists.
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    _runnerListeners.Add(shared.ConsentChanged, this, [this](const std::optional<ConsentManagementStatus>& status) {
        OnConsentChanged.RaiseGuarded(status);
    });
    _runnerListeners.Add(shared.MediatorSdkInitializationFinished, this,
                         [this](ZuvaConstants::SDK sdk, const std::string& message, bool initialized) {
                             // Set before the event goes out, so that a listener which calls Pause
                             // or Resume from its handler meets the new state. A failed
                             // initialisation arrives here too and sets the flag to false.
                             _isInitialized = initialized;
                             OnSDKInitialized.RaiseGuarded(sdk, message);
                         });
    _runnerListeners.Add(shared.RequestIDFATrackingAuthorizationCompletion, this, [this](const std::string& text) {
        // from_chars leaves the variable untouched when it cannot parse a number, so the starting
        // value doubles as the fallback: "3" is raised as 3, while an empty text or "abc" is
        // raised as 0.
        std::uint64_t status = 0;
        std::from_chars(text.data(), text.data() + text.size(), status);
        OnRequestIDFATrackingAuthorizationCompletion.RaiseGuarded(status);
    });
    _runnerListeners.Add(shared.DidTrackImpressionData, this,
                         [this](const AdImpressionData& data) { OnDidTrackImpressionData.RaiseGuarded(data); });
    _runnerListeners.Add(shared.MakeTrackCall, this,
                         [this](const std::string& counter, const std::string& kingdom, const std::string& phylum,
                                const std::string& clazz, const std::string& family, const std::string& genus,
                                const std::string& value, const std::string& milestone) {
                             // The eight texts are gathered into a TrackContext only if somebody
                             // listens, which saves building it for nothing.
                             if (OnMakeTrackCall.HasListeners())
                                 OnMakeTrackCall.RaiseGuarded(
                                     TrackContext(counter, kingdom, phylum, clazz, family, genus, value, milestone));
                         });
    _runnerListeners.Add(shared.InvalidToken, this,
                         [this](const std::string& token) { OnInvalidToken.RaiseGuarded(token); });
}

void ZuvaManager::UnsubscribeFromRunner()
{
    _runnerListeners.Clear();
}

// Returns the listener list kept for an ad, creating it on first use. The reference points into
// the table, so it must not be used after Detach, or after a later call has purged the entry of an
// ad that is gone.
std::vector<Subscription>& ZuvaManager::RelaysOf(const Object& ad)
{
    // Entries are keyed by address, and a new ad may be allocated where a dead one was. Purging
    // the expired entries first keeps it from inheriting the dead ad's listeners.
    std::erase_if(_relays, [](const auto& entry) { return entry.second.Ad.expired(); });
    AdRelays& relays = _relays[&ad];
    relays.Ad = ad.Watch();
    return relays.Listeners;
}

void ZuvaManager::Detach(const Object& ad)
{
    _relays.erase(&ad);
}

void ZuvaManager::StartRunner()
{
    // The log level is chosen here from the development flag. SetDevelopmentModeEnabled does not
    // come through this line, so a later change takes effect on the level at the next start.
    AdLogger::SetSessionVariables(_developmentModeEnabled ? AdLogger::LogLevel::Trace : AdLogger::LogLevel::Warning,
                                  Implementation::Native);
    Console::Log(std::string("DevelopmentModeEnabled ") + (_developmentModeEnabled ? "True" : "False"));
    const ManagerRegistry& registry = RunScoped<ManagerRegistry>();
    const bool initializationFlow = registry.IsInitializationFlowExperimentationEnabled;
    // The kind of runner is fixed for this start. The anonymous sign-in flag is passed on in the
    // first case alone, so it has no influence while the experiment is off.
    if (initializationFlow)
        _adsRunner = New<InitializationAdsRunner>(registry.IsInitializationFlowForceAnonymousAuthProvider);
    else
        _adsRunner = New<AdsRunner>();
    SetExtendedCallbacksEnabled(_isExtendedCallbacksEnabled);
    // The environment may have been chosen while there was no runner to receive it. It is handed
    // over before Start, so that it is already in place when the runner starts.
    _adsRunner->SetEnvironment(_environment);
    const ClientParameters& client = ClientParameters::Instance();
    _adsRunner->Start(_zuvaContext, _appID, client.ClientId, _adClientConfigOptions, client.AppVersion);
    Console::Log(initializationFlow ? "Using InitializationAdsRunner" : "Using AdsRunner");
    _adClientConfigOptions->SetAutomatedInAppPurchaseTrackingEnabled(_automatedInAppPurchaseTrackingEnabled);
    ResetStartTimeTables();
}

void ZuvaManager::SetEnvironment(ZuvaConstants::QELEnvironment environment)
{
    _environment = environment;
    if (_adsRunner)
        _adsRunner->SetEnvironment(environment);
}

// The flag is kept here as well as passed on, because initialisation writes the stored flags into
// the options again; a change made to the options alone would be overwritten. The three setters
// that follow work the same way.
void ZuvaManager::SetDevelopmentModeEnabled(bool enabled)
{
    _developmentModeEnabled = enabled;
    _adClientConfigOptions->SetDevelopmentModeEnabled(enabled);
}

void ZuvaManager::SetContinueLoadingI12Enabled(bool enabled)
{
    _continueLoadingI12Enabled = enabled;
    _adClientConfigOptions->SetContinueLoadingI12Enabled(enabled);
}

void ZuvaManager::SetAutomatedInAppPurchaseTrackingEnabled(bool enabled)
{
    _automatedInAppPurchaseTrackingEnabled = enabled;
    _adClientConfigOptions->SetAutomatedInAppPurchaseTrackingEnabled(enabled);
}

void ZuvaManager::SetNetworksTestModeEnabled(bool enabled)
{
    _networksTestModeEnabled = enabled;
    _adClientConfigOptions->SetNetworksTestModeEnabled(enabled);
}

// Goes directly to the native interface, so it works without a runner; StartRunner repeats the
// call with the stored flag.
void ZuvaManager::SetExtendedCallbacksEnabled(bool enabled)
{
    _isExtendedCallbacksEnabled = enabled;
    NativeInterface::SetExtendedCallbacksEnabled(enabled);
}

// Needs a runner. Unlike the environment, the choice is not stored here, so a call before the
// start has no effect.
void ZuvaManager::SetDefaultMediator(ZuvaConstants::Mediator mediator)
{
    if (_adsRunner)
        _adsRunner->SetDefaultMediator(mediator);
}

void ZuvaManager::SetAppID(OptionalText appId)
{
    ClientParameters::Instance().AppId = std::move(appId);
}

void ZuvaManager::SetAppVersion(OptionalText appVersion)
{
    ClientParameters::Instance().AppVersion = std::move(appVersion);
}

void ZuvaManager::SetClientID(int clientId)
{
    ClientParameters::Instance().ClientId = clientId;
}

int ZuvaManager::GetClientId()
{
    return ClientParameters::Instance().ClientId;
}

bool ZuvaManager::IsStarted() const
{
    return _adsRunner && _adsRunner->Started();
}

// Having no runner counts as paused, so before the start IsStarted is false and this is true.
bool ZuvaManager::IsPaused() const
{
    return !_adsRunner || _adsRunner->Paused();
}

void ZuvaManager::Pause()
{
    AdLogger::Trace("ZuvaManager: Pause");
    // A runner exists as soon as StartRunner has made it, while _isInitialized follows the outcome
    // reported by the mediator SDK. A call that comes between the two is traced and then dropped,
    // not queued; Resume has the same condition.
    if (_adsRunner && _isInitialized)
        _adsRunner->Pause();
}

void ZuvaManager::Resume()
{
    AdLogger::Trace("ZuvaManager: Resume");
    if (_adsRunner && _isInitialized)
        _adsRunner->Resume();
}

std::optional<CorvanePrivacyPolicy> ZuvaManager::GetPrivacyPolicy() const
{
    return _adsRunner ? _adsRunner->GetPrivacyPolicy() : std::nullopt;
}

std::optional<CorvaneTapjoyConsent> ZuvaManager::TapjoyConsent() const
{
    if (!_adsRunner)
        return std::nullopt;
    return _adsRunner->GetTapjoyConsent();
}

std::optional<ZuvaInitializedResult> ZuvaManager::InitializedResult() const
{
    return _adsRunner ? _adsRunner->GetInitializedInfo() : std::nullopt;
}

std::optional<AdImpressionDetails> ZuvaManager::GetLastBannerImpressionDetails() const
{
    // The details are fetched as JSON and parsed on each call, so the caller gets a snapshot that
    // does not follow later impressions.
    return _adsRunner ? AdImpressionDetails::CreateFromJson(_adsRunner->GetLastBannerImpressionDetailsJson())
                      : std::nullopt;
}

std::optional<AdImpressionDetails> ZuvaManager::GetLastFullScreenImpressionDetails() const
{
    return _adsRunner ? AdImpressionDetails::CreateFromJson(_adsRunner->GetLastFullScreenImpressionDetailsJson())
                      : std::nullopt;
}

std::optional<int> ZuvaManager::GetNativeScreenHeight() const
{
    // The explicit optional is needed: an int and nullopt have no common type, so the conditional
    // would not compile without it.
    return _adsRunner ? std::optional<int>(_adsRunner->GetNativeScreenHeight()) : std::nullopt;
}

std::optional<int> ZuvaManager::GetNativeScreenWidth() const
{
    return _adsRunner ? std::optional<int>(_adsRunner->GetNativeScreenWidth()) : std::nullopt;
}

bool ZuvaManager::ShowMediationDebugger() const
{
    return _adsRunner && _adsRunner->ShowMediationDebugger();
}

bool ZuvaManager::CmpEnabled() const
{
    // The consent calls from here to ShowConsentSettingsDialog go to the consent manager's
    // instance and do not ask whether a runner exists.
    return ConsentManager::Instance()->CmpEnabled;
}

std::string ZuvaManager::CmpDefaultSettingsId() const
{
    return ConsentManager::Instance()->DefaultSettingsId();
}

void ZuvaManager::SetCmpDefaultSettingsId(const OptionalText& settingsId)
{
    ConsentManager::Instance()->SetDefaultSettingsId(settingsId);
}

void ZuvaManager::ReadyToCollectConsent()
{
    ConsentManager::Instance()->ReadyToCollectConsent();
}

void ZuvaManager::ReadyToApplyConsent()
{
    ConsentManager::Instance()->ReadyToApplyConsent();
}

void ZuvaManager::SignalNotSubjectToGdpr()
{
    ConsentManager::Instance()->SignalNotSubjectToGdpr();
}

void ZuvaManager::ShowConsentSettingsDialog(bool showCloseButton, std::function<void(const OptionalText&)> onDismissed)
{
    ConsentManager::Instance()->ShowConsentSettingsDialog(showCloseButton, std::move(onDismissed));
}

void ZuvaManager::SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken)
{
    // The user setters write to the context held at that moment. If initialisation later brings
    // another context, these values reach it through CascadeContext, and just where the new one
    // has gaps.
    _zuvaContext->GetUserContext()->SetUserAuthInfo(std::move(snId), std::move(snVyid), std::move(snAuthToken),
                                                    std::nullopt);
}

UserAuthInfo ZuvaManager::GetUserAuthInfo() const
{
    return _zuvaContext->GetUserContext()->GetUserAuthInfo();
}

void ZuvaManager::SetUserPlayerId(OptionalText playerId)
{
    UserContext& user = *_zuvaContext->GetUserContext();
    // The subscriptions are renewed on every call, because initialisation may have swapped the
    // context and its user since the last one. Clearing both the user's list and the manager's own
    // listening keeps a repeated call from raising the completion twice.
    user.ClearOnSetPlayerIdCompletedSubscriptions();
    _playerIdListening.Clear();
    _playerIdListening.Add(user.SetPlayerIdCompleted, this, [this](UserContext& context, bool cmpEnabled) {
        OnSetPlayerIdCompleted.RaiseGuarded(context, cmpEnabled);
    });
    // Comes last, so that a completion raised from inside this call already finds the listener.
    user.SetPlayerId(std::move(playerId));
}

void ZuvaManager::SetUserFacebook(OptionalText id, OptionalText token)
{
    _zuvaContext->GetUserContext()->SetFacebookId(std::move(id));
    _zuvaContext->GetUserContext()->SetFacebookToken(std::move(token));
}

void ZuvaManager::SetUserVLive(OptionalText id, OptionalText token)
{
    _zuvaContext->GetUserContext()->SetVLiveId(std::move(id));
    _zuvaContext->GetUserContext()->SetVLiveToken(std::move(token));
}

void ZuvaManager::SetUserRuk(OptionalText id, OptionalText token)
{
    _zuvaContext->GetUserContext()->SetRukId(std::move(id));
    _zuvaContext->GetUserContext()->SetRukToken(std::move(token));
}

void ZuvaManager::AddCustomTargetingParameter(std::string key, std::string value)
{
    _zuvaContext->GetUserContext()->AddCustomTargetingParameter({std::move(key), std::move(value)});
}

void ZuvaManager::RemoveCustomTargetingParameter(const std::string& key)
{
    _zuvaContext->GetUserContext()->RemoveCustomTargetingParameter(key);
}

// Shuts the manager down once; a second call logs and returns.
void ZuvaManager::Dispose()
{
    Console::Log("ZuvaManager::Dispose()");
    if (_disposed)
        return;
    OnSDKInitialized.Clear();
    OnConsentChanged.Clear();
    OnSetPlayerIdCompleted.Clear();
    OnRequestIDFATrackingAuthorizationCompletion.Clear();
    // The relays are cut before the runner is disposed, so notices raised during its shutdown no
    // longer reach the game through this manager.
    UnsubscribeFromRunner();
    if (_adsRunner)
        _adsRunner->Dispose();
    // From here on the manager answers as it does before a start: AdFactory throws and the
    // optional queries are empty.
    _adsRunner = nullptr;
    _disposed = true;
    _creditListening.Clear();
}

} // namespace Corvane::Ads

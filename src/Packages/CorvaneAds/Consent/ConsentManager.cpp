/*
 * Holds the current consent manager and turns the platform's answers into flags for the ad
 * networks and attributes for the ads SDK. Initialize and RestoreUserSession wrap their platform
 * call in an ActionContext, which ExecuteAction runs with retries; when these run out, GiveUp
 * denies consent, tries to clear the session and reports the error. Environment and instance live
 * in a run-scoped state outside the manager, so HardReset can swap the manager while the rest
 * stays. Most operations depend on EnablePassiveMode, CmpEnabled and the platform being ready, and
 * the ones that refuse through a callback still answer it.
 */
#include "Packages/CorvaneAds/Consent/ConsentManager.h"

#include "Packages/CorvaneAds/Consent/NativeConsentManagementApplier.h"
#include "Packages/CorvaneAds/Consent/NativeConsentManagementReporter.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Runtime/Async.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

/// One platform action and the platform's answer to its latest attempt.
struct ConsentManager::ActionContext
{
    std::optional<std::string> ControllerId;
    Action ActionType = Action::Initialize;
    // The context owns this function, so the function holds the context only weakly; a shared
    // pointer here would form a cycle and neither would be freed.
    std::function<void()> Callback;
    // Means answered, not succeeded: it is set after an error too.
    bool HasExecuted = false;
    // Its presence alone marks the attempt as failed, so an empty message still counts as an
    // error.
    std::optional<std::string> ErrorMessage;

    std::string Name() const { return ActionType == Action::Initialize ? "Initialize" : "RestoreUserSession"; }
};

namespace {

// These values outlive a single manager. HardReset replaces Instance, while the environment, the
// pair maker and the loaded flag carry on.
struct ConsentState
{
    std::shared_ptr<ConsentManager> Instance;
    ConsentEnvironment Environment;
    bool UsercentricsLoaded = false;
    ConsentManager::ManagedPairMaker ManagedPair;
};

ConsentState& State()
{
    return Runtime::RunScoped<ConsentState>();
}

// An answer that arrives after the action has ended and its context is gone is dropped.
void MarkExecuted(const std::weak_ptr<ConsentManager::ActionContext>& weakContext)
{
    if (auto context = weakContext.lock())
        context->HasExecuted = true;
}

IConsentPlatform::OnError RecordError(std::weak_ptr<ConsentManager::ActionContext> weakContext)
{
    return [weakContext](const std::string& error) {
        if (auto context = weakContext.lock()) {
            // The message is stored before the answered flag, so whoever sees the flag also sees
            // the failure.
            context->ErrorMessage = error;
            context->HasExecuted = true;
        }
    };
}

// Cuts the tag and the two characters ": " after it, so one text serves both the log and the
// caller. The text must start with that prefix.
std::string WithoutTag(const std::string& text)
{
    return text.substr(std::string(ConsentManager::LOG_TAG).size() + 2);
}

} // namespace

// Creates the manager on first use. HardReset may replace it, so code that continues after a
// platform answer should ask for the instance again rather than keep an old pointer.
std::shared_ptr<ConsentManager> ConsentManager::Instance()
{
    if (!State().Instance)
        State().Instance = std::make_shared<ConsentManager>();
    return State().Instance;
}

void ConsentManager::InstallEnvironment(ConsentEnvironment environment)
{
    State().Environment = std::move(environment);
}

void ConsentManager::SetManagedPairMaker(ManagedPairMaker maker)
{
    State().ManagedPair = std::move(maker);
}

const ConsentEnvironment& ConsentManager::Environment()
{
    return State().Environment;
}

// The storage is bound to the preferences found at the first call, and a later InstallEnvironment
// doesn't change it for this manager. Without preferences the session is held in memory only and
// is lost with this storage.
ConsentManagementStorage& ConsentManager::Storage()
{
    if (!_storage) {
        std::shared_ptr<Core::PreferencesBase> preferences = Environment().Preferences;
        if (!preferences)
            preferences = std::make_shared<Core::InMemoryPreferences>();
        _storage = std::make_shared<ConsentManagementStorage>(std::move(preferences));
    }
    return *_storage;
}

// Connects the applier and reporter that fit the implementation. The environment has to be
// installed first, because its channel and platform are read here and handed over once.
void ConsentManager::SetImplementation(Implementation implementation)
{
    _implementation = implementation;
    if (implementation == Implementation::UniZuva) {
        // The managed pair comes from outside through SetManagedPairMaker; with no maker set,
        // Applier and Reporter stay as they were.
        if (State().ManagedPair)
            State().ManagedPair(*this);
        return;
    }
    if (implementation != Implementation::Native)
        return;
    // Called for its side effect: it fills _storage, which would otherwise reach the reporter as a
    // null pointer.
    Storage();
    Applier = std::make_shared<NativeConsentManagementApplier>(Environment().Channel);
    Reporter =
        std::make_shared<NativeConsentManagementReporter>(Environment().Channel, Environment().Platform, _storage);
}

bool ConsentManager::PlatformReady() const
{
    return Environment().Platform && Environment().Platform->IsInitialized();
}

// Gives the platform a new options object in which only the settings ID is filled in, from the
// current configuration or as an empty string.
void ConsentManager::ResetPlatformOptions() const
{
    if (!Environment().Platform)
        return;
    ConsentPlatformOptions options;
    if (ConsentManagementConfiguration)
        options.SettingsId = ConsentManagementConfiguration->SettingsId.value_or("");
    Environment().Platform->SetOptions(options);
}

std::string ConsentManager::DefaultSettingsId() const
{
    return _defaultSettingsId && !_defaultSettingsId->empty() ? *_defaultSettingsId : DEFAULT_SETTINGS_ID;
}

void ConsentManager::SetDefaultSettingsId(const std::optional<std::string>& id)
{
    // A blank ID is refused and the earlier one kept, so a wrong call cannot wipe a valid default.
    if (IsBlank(id)) {
        AdLogger::Info("ConsentManager: The provided DefaultSettingsId is either null or whitespaces");
        return;
    }
    _defaultSettingsId = id;
}

// Starts the platform for a configuration that is enabled and uses the CMP. Refusals reach onError
// at once and leave the manager unchanged; otherwise exactly one of the callbacks follows when the
// attempts are over, and onSuccess is told whether consent still has to be collected.
void ConsentManager::Initialize(const std::optional<Ads::ConsentManagementConfiguration>& configuration,
                                std::function<void(bool)> onSuccess, ErrorCallback onError)
{
    if (EnablePassiveMode) {
        onError("Initialize cannot be invoked when Passive Mode is enabled");
        return;
    }
    // A missing platform is refused with the same text as an unsuitable configuration.
    if (!configuration || !configuration->Enabled || !configuration->UsingCmp() || !Environment().Platform) {
        onError("Initialize cannot be invoked with a null configuration or with a configuration that does not enable "
                "CMP and does not specify the vendor: Usercentrics");
        return;
    }
    // The configuration must be stored first, since ResetPlatformOptions reads the settings ID
    // from it.
    ConsentManagementConfiguration = configuration;
    ResetPlatformOptions();

    auto context = std::make_shared<ActionContext>();
    context->ActionType = Action::Initialize;
    std::weak_ptr<ActionContext> weakContext = context;
    context->Callback = [self = shared_from_this(), weakContext] {
        Environment().Platform->Initialize(
            [self, weakContext](const ReadinessStatus& status) {
                // The order counts: the attributes are built from CmpEnabled and
                // _shouldCollectConsent, so both are set before. Marking the action as executed
                // comes last, so that the waiting run goes on only when consent has been applied.
                self->CmpEnabled = true;
                self->_shouldCollectConsent = status.ShouldCollectConsent;
                self->ApplyConsent(status);
                self->SetAdEngineConsentManagementAttributes();
                MarkExecuted(weakContext);
            },
            RecordError(weakContext));
    };
    ExecuteAction(
        context, [self = shared_from_this(), onSuccess] { onSuccess(self->_shouldCollectConsent); },
        std::move(onError));
}

// Loads the session of the given controller ID into the running platform. It needs an earlier
// successful Initialize and a controller ID that isn't blank, and then follows the same path of
// attempts, retries and GiveUp as Initialize.
void ConsentManager::RestoreUserSession(const std::optional<std::string>& controllerId, std::function<void()> onSuccess,
                                        ErrorCallback onError)
{
    if (EnablePassiveMode) {
        onError("RestoreUserSession cannot be invoked when Passive Mode is enabled");
        return;
    }
    if (!CmpEnabled || !PlatformReady()) {
        onError("RestoreUserSession cannot be invoked if the Usercentrics SDK has not yet been initialized or when "
                "vendor consent management is not used");
        return;
    }
    if (IsBlank(controllerId)) {
        onError("The provided controllerId is invalid. It is either null, empty or only contains whitespace "
                "characters");
        return;
    }
    auto context = std::make_shared<ActionContext>();
    context->ActionType = Action::RestoreUserSession;
    context->ControllerId = controllerId;
    std::weak_ptr<ActionContext> weakContext = context;
    context->Callback = [self = shared_from_this(), weakContext, id = *controllerId] {
        Environment().Platform->RestoreUserSession(
            id,
            [self, weakContext](const ReadinessStatus& status) {
                // CmpEnabled is not touched, because the check above already required it.
                self->_shouldCollectConsent = status.ShouldCollectConsent;
                self->ApplyConsent(status);
                self->SetAdEngineConsentManagementAttributes();
                MarkExecuted(weakContext);
            },
            RecordError(weakContext));
    };
    ExecuteAction(context, std::move(onSuccess), std::move(onError));
}

namespace {

// Attempts the action once and then up to RETRY_LIMIT more times, a retry interval apart; each attempt waits,
// a frame at a time, for the platform's answer.
Runtime::Task<bool> RunAttempts(std::string name, std::function<void()> attempt, std::function<bool()> answered,
                                std::function<bool()> failed, std::function<void()> clear)
{
    // The comparison includes the limit, as the first pass is not a retry. With a limit of 2 the
    // counter takes 0, 1 and 2: three attempts with two waits between them.
    for (int retry = 0; retry <= ConsentManager::RETRY_LIMIT; ++retry) {
        if (retry > 0) {
            AdLogger::Info(std::string(ConsentManager::LOG_TAG) + ": Usercentrics " + name +
                           " will be retried in 1 second(s)");
            co_await Runtime::Delay(ConsentManager::RETRY_INTERVAL);
            // Without this reset the old answer would satisfy the wait at once and its error would
            // count against the new attempt. After the last attempt nothing is reset, so GiveUp
            // can still read the final message.
            clear();
        }
        attempt();
        co_await Runtime::WaitUntil(answered);
        if (!failed())
            co_return true;
    }
    co_return false;
}

} // namespace

// Connects a context to RunAttempts. The lambdas hold the context strongly, which keeps it alive
// until the outcome has been handled, while the platform callbacks hold it weakly.
void ConsentManager::ExecuteAction(std::shared_ptr<ActionContext> context, std::function<void()> onSuccess,
                                   ErrorCallback onError)
{
    RunAttempts(
        context->Name(), [context] { context->Callback(); }, [context] { return context->HasExecuted; },
        [context] { return context->ErrorMessage.has_value(); },
        [context] {
            context->HasExecuted = false;
            context->ErrorMessage.reset();
        })
        .Callback([self = shared_from_this(), context, onSuccess, onError](const Runtime::Task<bool>& attempts) {
            // A task that ended without a proper result also goes to GiveUp; the result is read
            // only once the task is known to have succeeded.
            if (attempts.IsSucceeded() && attempts.Result())
                onSuccess();
            else
                self->GiveUp(context, onError);
        });
}

// Final step after the last failed attempt. It denies consent for the mapped networks, updates the
// ads SDK and then clears the session with a hard reset; onError comes last, once the clearing has
// answered either way.
void ConsentManager::GiveUp(std::shared_ptr<ActionContext> context, ErrorCallback onError)
{
    const std::optional<DpsMappings> mappings =
        ConsentManagementConfiguration ? ConsentManagementConfiguration->DpsMappings : std::nullopt;
    AdLogger::Warning(std::string(LOG_TAG) + ": Retry limit exceeded! " + context->Name() +
                      " failed using the Usercentrics SDK " + Quoted(context->ErrorMessage.value_or("")));
    ApplyAllConsent(mappings, false, true);
    // Set before the clearing starts, because HardReset copies this status into the new manager.
    ConsentStatusAtInitialization = ConsentManagementStatus(false, mappings);
    SetAdEngineConsentManagementAttributes(false,
                                           ConsentManagementConfiguration
                                               ? ConsentManagementConfiguration->Vendor
                                               : ConsentManagementConfiguration::Implementation::Corvane,
                                           CmpEnabled, false);
    // If the platform was never enabled, ClearUserSession refuses at once and no hard reset
    // happens, yet the callback still runs and the caller hears the error.
    ClearUserSession(
        [context, onError](const std::optional<std::string>& clearError) {
            // The platform's own error goes first, since it explains the failed action; the
            // clearing error is used only when no such message was recorded.
            if (context->ErrorMessage)
                onError(*context->ErrorMessage);
            else if (!IsBlank(clearError))
                onError(context->Name() + " failed using the Usercentrics SDK: " + *clearError);
            else
                onError(context->Name() + " failed using the Usercentrics SDK");
        },
        true);
}

// Clears the session on the platform first, and the local traces only after it confirms. On an
// error the storage and the applied consent therefore stay as they were. The callback gets no
// value on success and a text otherwise.
void ConsentManager::ClearUserSession(TextCallback onComplete, bool shouldHardReset)
{
    if (EnablePassiveMode) {
        // The caller still hears an answer: a consent run waits for this one to end.
        const std::string warning = "ConsentManager: ClearUserSession cannot be invoked when Passive Mode is enabled";
        AdLogger::Warning(warning);
        onComplete(WithoutTag(warning));
        return;
    }
    if (!CmpEnabled || !PlatformReady()) {
        const std::string warning = "ConsentManager: ClearUserSession cannot be invoked if the Usercentrics SDK has "
                                    "not yet been initialized or if vendor consent management is not used";
        AdLogger::Warning(warning);
        onComplete(WithoutTag(warning));
        return;
    }
    Environment().Platform->ClearUserSession(
        [self = shared_from_this(), onComplete, shouldHardReset](const ReadinessStatus&) {
            self->Storage().Clear();
            if (self->Applier)
                self->Applier->ResetConsent();
            if (shouldHardReset) {
                // The options are renewed while this manager still holds its configuration. It
                // stays alive through the captured pointer even after HardReset has put another
                // one in its place.
                self->ResetPlatformOptions();
                HardReset(*self);
            }
            onComplete(std::nullopt);
        },
        [onComplete](const std::string& error) {
            AdLogger::Warning("ConsentManager: Failed to ClearUserSession: " + error);
            onComplete(error);
        });
}

// Builds a manager with the same implementation and installs it once it is set up. What isn't
// copied here, such as the configuration, starts from its default, so the platform has to be
// initialised again before sessions can be restored.
void ConsentManager::HardReset(const ConsentManager& previous)
{
    // The fresh manager keeps the ads SDK and the reporting connected, and the all-denied status that the caller
    // reports once the run has ended.
    auto fresh = std::make_shared<ConsentManager>();
    fresh->SetImplementation(previous._implementation);
    fresh->ConsentStatusAtInitialization = previous.ConsentStatusAtInitialization;
    State().Instance = std::move(fresh);
}

void ConsentManager::ShowFirstLayer(TextCallback onDismissed)
{
    ShowLayer(true, false, std::move(onDismissed));
}

void ConsentManager::ShowConsentSettingsDialog(bool showCloseButton, TextCallback onDismissed)
{
    ShowLayer(false, showCloseButton, std::move(onDismissed));
}

// Common path for both consent dialogs. The callback gets a text when the dialog can't be shown,
// and no value after the player has dismissed it and the choices have been processed. The close
// button setting matters only for the second layer.
void ConsentManager::ShowLayer(bool firstLayer, bool showCloseButton, TextCallback onDismissed)
{
    const std::string operation = firstLayer ? "ShowFirstLayer" : "ShowConsentSettingsDialog";
    if (EnablePassiveMode) {
        onDismissed(operation + " cannot be invoked when Passive Mode is enabled");
        return;
    }
    if (!CmpEnabled || !PlatformReady()) {
        const std::string warning = "ConsentManager: " + operation +
                                    " cannot be invoked if the Usercentrics SDK has not yet been initialized or if "
                                    "vendor consent management is not used";
        AdLogger::Warning(warning);
        onDismissed(WithoutTag(warning));
        return;
    }
    auto dismissed = [self = shared_from_this(), firstLayer, onDismissed](const UserResponse& response) {
        self->OnLayerDismissed(firstLayer, response);
        onDismissed(std::nullopt);
    };
    if (firstLayer)
        Environment().Platform->ShowFirstLayer(std::move(dismissed));
    else
        Environment().Platform->ShowSecondLayer(showCloseButton, std::move(dismissed));
}

// Handles the player's choices: report them, pass them to the networks, update the ads SDK and
// tell the game last, so that its handler runs after the new flags have been handed over.
void ConsentManager::OnLayerDismissed(bool firstLayer, const UserResponse& response)
{
    if (Reporter)
        Reporter->ReportConsentStatus(response.ControllerId, response.Interaction);
    ApplyConsent(response.Consents);
    if (firstLayer) {
        // The first layer answers the open question, so both prompts are switched off before the
        // attributes are sent. ReadyToCollectConsent then shows nothing until a platform answer
        // asks for consent again. The settings dialog leaves these values alone.
        _shouldCollectConsent = false;
        if (ConsentManagementConfiguration)
            ConsentManagementConfiguration->ShouldReprompt = false;
        SetAdEngineConsentManagementAttributes();
    }
    if (Environment().Channel)
        Environment().Channel->RaiseConsentChanged(ConsentManagementStatus(
            response.Consents,
            ConsentManagementConfiguration ? ConsentManagementConfiguration->DpsMappings : std::nullopt));
}

// Shows the first layer only if the platform is enabled and has asked for consent; otherwise the
// call does nothing, so it may be repeated.
void ConsentManager::ReadyToCollectConsent()
{
    if (EnablePassiveMode) {
        AdLogger::Warning("ConsentManager: ReadyToCollectConsent cannot be invoked when Passive Mode is enabled");
        return;
    }
    if (CmpEnabled && _shouldCollectConsent)
        ShowFirstLayer([](const std::optional<std::string>& error) {
            if (error && !error->empty())
                AdLogger::Warning("ConsentManager: " + *error);
        });
}

void ConsentManager::ReadyToApplyConsent()
{
    if (!EnablePassiveMode) {
        AdLogger::Info("CMP is not in passive mode. ReadyToApplyConsent is a no-op.");
        return;
    }
    // Initialize refuses to work in passive mode, so the platform must have been started by other
    // code before this call.
    if (!PlatformReady()) {
        AdLogger::Warning("CMP (Passive Mode) cannot apply consent as Usercentrics is not initialized.");
        return;
    }
    ApplyConsent(Environment().Platform->GetConsents());
}

void ConsentManager::SignalNotSubjectToGdpr()
{
    if (!EnablePassiveMode) {
        AdLogger::Info("CMP is not in passive mode. SignalNotSubjectToGdpr is a no-op.");
        return;
    }
    // With the second argument false the networks get an empty flag map marked as not subject to
    // GDPR. Without a configuration nothing is sent.
    if (ConsentManagementConfiguration)
        ApplyAllConsent(true, false);
}

// Decides whether the stored session belongs to someone else or is out of date. A controller ID
// means no, because Restore handles that case. Otherwise stored "A" against "B" gives true, as
// does a missing ID against "B"; "A" against "A" gives true only if a last update is stored.
bool ConsentManager::ShouldClearUserSession(const std::optional<std::string>& playerId,
                                            const Ads::ConsentManagementConfiguration& configuration)
{
    if (!IsBlank(configuration.ControllerId))
        return false;
    const std::optional<std::string> stored = Storage().PlayerId();
    if (stored != playerId)
        return true;
    return !IsBlank(stored) && Storage().LastUpdated().has_value();
}

// Needs a controller ID, and then restores for a different player, for a configuration without a
// time, or for a newer one. For the same player with 1000 stored, a configured 1000 gives false
// and 1001 gives true.
bool ConsentManager::ShouldRestore(const std::optional<std::string>& playerId,
                                   const Ads::ConsentManagementConfiguration& configuration)
{
    if (IsBlank(configuration.ControllerId))
        return false;
    if (Storage().PlayerId() != playerId || !configuration.LastUpdated)
        return true;
    const std::optional<Runtime::DateTime> stored = Storage().LastUpdated();
    return !stored || *configuration.LastUpdated > *stored;
}

void ConsentManager::ApplyConsent(const ReadinessStatus& status)
{
    const std::optional<DpsMappings> mappings =
        ConsentManagementConfiguration ? ConsentManagementConfiguration->DpsMappings : std::nullopt;
    // While the player still has to be asked, the consents in the status are not used: the mapped
    // networks are denied until an answer arrives.
    if (status.ShouldCollectConsent) {
        ApplyAllConsent(mappings, false, true);
        ConsentStatusAtInitialization = ConsentManagementStatus(false, mappings);
        return;
    }
    ApplyConsent(std::optional<std::vector<ServiceConsent>>(status.Consents));
    ConsentStatusAtInitialization = ConsentManagementStatus(status.Consents, mappings);
}

void ConsentManager::ApplyConsent(const std::optional<std::vector<ServiceConsent>>& consents)
{
    // An empty list stops here, so the networks keep the flags they had.
    if (!consents || consents->empty()) {
        AdLogger::Warning("The provided consent status list is null or empty");
        return;
    }
    std::map<std::string, bool> flags;
    // Unlike an empty list, missing mappings don't stop the call: the applier still gets an empty
    // map, marked as subject to GDPR.
    if (!ConsentManagementConfiguration || !ConsentManagementConfiguration->DpsMappings) {
        AdLogger::Warning("Consent Management Configuration is null or DpsMappings is null");
    } else {
        flags = ConsentManagementStatus(consents, ConsentManagementConfiguration->DpsMappings).Consents();
    }
    // If the network isn't among the flags, CmpTapjoyConsent keeps its earlier value.
    if (const auto tapjoy = flags.find(TAPJOY_DPS); tapjoy != flags.end())
        CmpTapjoyConsent = tapjoy->second;
    if (Applier)
        Applier->ApplyConsent(flags, true);
}

// Sends one answer for the whole mapping through the current instance's applier. With two networks
// X and Y, opted out and subject to GDPR, the map is X false and Y false. When GDPR does not apply
// the map stays empty, whatever isOptedIn says.
void ConsentManager::ApplyAllConsent(const std::optional<DpsMappings>& mappings, bool isOptedIn, bool isSubjectToGdpr)
{
    if (!mappings)
        AdLogger::Warning("The provided dpsMappings is null");
    std::map<std::string, bool> flags;
    if (isSubjectToGdpr)
        flags = ConsentManagementStatus(isOptedIn, mappings).Consents();
    if (const std::shared_ptr<IConsentManagementApplier> applier = Instance()->Applier)
        applier->ApplyConsent(flags, isSubjectToGdpr);
}

void ConsentManager::ApplyAllConsent(bool isOptedIn, bool isSubjectToGdpr)
{
    if (ConsentManagementConfiguration)
        ApplyAllConsent(ConsentManagementConfiguration->DpsMappings, isOptedIn, isSubjectToGdpr);
}

void ConsentManager::SetAdEngineConsentManagementAttributes(bool shouldCollectConsent,
                                                            ConsentManagementConfiguration::Implementation vendor,
                                                            bool cmpEnabled, bool shouldReprompt)
{
    // The applier comes from the current instance, not from a particular manager; with none
    // installed the call has no effect.
    const std::shared_ptr<IConsentManagementApplier> applier = Instance()->Applier;
    if (!applier)
        return;
    applier->SetShouldCollectConsent(shouldCollectConsent);
    applier->SetConsentManagementConfigAttributes(VendorName(vendor), cmpEnabled, shouldReprompt);
}

// Sends this manager's own values, so it has to be called after they change. Without a
// configuration the vendor is Corvane and reprompting is off.
void ConsentManager::SetAdEngineConsentManagementAttributes()
{
    SetAdEngineConsentManagementAttributes(
        _shouldCollectConsent,
        ConsentManagementConfiguration ? ConsentManagementConfiguration->Vendor
                                       : ConsentManagementConfiguration::Implementation::Corvane,
        CmpEnabled, ConsentManagementConfiguration && ConsentManagementConfiguration->ShouldReprompt);
}

// Makes sure the platform's host object exists before the first start. The check is made once per
// run-scoped state, so a hard reset does not repeat it.
void ConsentManager::CheckUsercentricsObject()
{
    if (State().UsercentricsLoaded)
        return;
    if (const std::shared_ptr<IConsentPlatform> platform = Environment().Platform;
        platform && !platform->HostObjectExists()) {
        platform->CreateHostObject("Usercentrics");
        AdLogger::Info("ConsentManager: Created the Usercentrics host object");
    }
    State().UsercentricsLoaded = true;
}

// The result has three levels: no value without a configuration or mappings, an empty status while
// the platform isn't ready, and otherwise the platform's present consents by network name.
std::optional<ConsentManagementStatus> ConsentManager::CurrentStatus() const
{
    if (!ConsentManagementConfiguration || !ConsentManagementConfiguration->DpsMappings)
        return std::nullopt;
    if (!PlatformReady())
        return ConsentManagementStatus();
    return ConsentManagementStatus(Environment().Platform->GetConsents(), ConsentManagementConfiguration->DpsMappings);
}

} // namespace Corvane::Ads

/*
 * Runs the consent sequence as a chain of callbacks: wait for the active run, fetch the init
 * configuration, choose a path from it, then initialise the platform, clear the old session if
 * needed and restore the new one if needed. The run-scoped FlowState holds the endpoint and the
 * flag that keeps runs apart. That flag is lowered only by the completion passed down the chain,
 * so a branch that ended without calling it would block later runs. Failures therefore also lead
 * to the completion, either directly or through OnCompleteUsingDefaults.
 */
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Logging/EventLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Requests/AdEntityMapper.h"
#include "Packages/CorvaneAds/Requests/GetConfigRequest.h"
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Runtime/Async.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {
namespace {

struct FlowState
{
    bool IsExecuting = false;
    AdEngineEndpoint Endpoint;
};

FlowState& State()
{
    return Runtime::RunScoped<FlowState>();
}

Runtime::Task<> WaitAndExecute(std::function<void()> run)
{
    // Nothing suspends between leaving this loop and the run raising IsExecuting. If two runs
    // wait, the first to resume takes the flag and the other finds it raised and goes on waiting.
    while (State().IsExecuting)
        co_await Runtime::NextFrame();
    run();
}

} // namespace

const AdEngineEndpoint& ConsentManagementUtils::Endpoint()
{
    return State().Endpoint;
}

void ConsentManagementUtils::SetEndpoint(AdEngineEndpoint endpoint)
{
    State().Endpoint = std::move(endpoint);
}

bool ConsentManagementUtils::IsExecuting()
{
    return State().IsExecuting;
}

void ConsentManagementUtils::InitiateConsentManagement(const ConsentManagementParameters&,
                                                       std::function<void()> onComplete)
{
    // The shared parameters are read when the run starts, so a run that waited uses the newest token and player.
    WaitAndExecute([onComplete] {
        State().IsExecuting = true;
        ExecuteConsentManagement([onComplete] {
            // The flag is lowered before the caller is told, so a run started from inside
            // onComplete doesn't have to wait for this one.
            State().IsExecuting = false;
            if (onComplete)
                onComplete();
        });
    }).Forget();
}

void ConsentManagementUtils::ExecuteConsentManagement(std::function<void()> onComplete)
{
    // A copy is taken, so the request and the later storage steps use the same player even if the
    // shared parameters change while the request is under way.
    const ConsentManagementParameters parameters = ConsentManagementParameters::Shared();
    if (!parameters.IsValid()) {
        AdLogger::Error("Cannot initialize the consent management platform because invalid "
                        "ConsentManagementParameters were passed");
        OnCompleteUsingDefaults(onComplete);
        return;
    }
    try {
        auto request = std::make_shared<GetConfigRequest>(State().Endpoint, parameters.PlayerId, parameters.AuthToken);
        request->Execute(
            [onComplete, playerId = parameters.PlayerId](const GetConfigResponse& response) {
                const InitializationConfiguration initialization =
                    AdEntityMapper::ToInitializationConfiguration(response);
                EventLogger& logger = EventLogger::Instance();
                // The logger is set up before the consent part of the response is handled, so the
                // messages that follow already obey the received level.
                logger.LogLevel =
                    EventLogger::ParseLevel(initialization.GetConfig("publishingSdkLogLevel", std::string("Error")));
                logger.SetPublishingSdkEnabled(initialization.GetConfig("publishingSdkEnabled", false));
                ConsentManagementConfiguration configuration =
                    AdEntityMapper::ToConsentManagementConfiguration(response);
                AdLogger::Info("Received consent management configuration: " + configuration.ToString());
                ProcessConsentManagementConfiguration(std::move(configuration), onComplete, playerId);
            },
            [onComplete](const RequestFailedResponse& failure) {
                AdLogger::Info("Unable to parse the /getInitConfig response into a ConsentManagementConfiguration, "
                               "falling back to Corvane Consent Management " +
                               Quoted(failure.ErrorMessage));
                OnCompleteUsingDefaults(onComplete);
            },
            ConfigAttempts);
    } catch (const std::exception& error) {
        AdLogger::Error(std::string("Error occured while making a /getInitConfig call ") + Quoted(error.what()));
        OnCompleteUsingDefaults(onComplete);
    }
}

void ConsentManagementUtils::OnCompleteUsingDefaults(const std::function<void()>& onComplete)
{
    // Only the native implementation gets the neutral attributes and the default consent from
    // here. For another implementation the method just completes.
    if (ConsentManager::Instance()->GetImplementation() == Implementation::Native) {
        ConsentManager::SetAdEngineConsentManagementAttributes(
            false, ConsentManagementConfiguration::Implementation::Corvane, false, false);
        if (const auto& channel = ConsentManager::Environment().Channel)
            channel->ApplyDefaultConsent();
    }
    if (onComplete)
        onComplete();
}

// Picks one of four endings, and the order of the checks matters: passive mode wins over any
// configuration, then come a missing or non-CMP configuration, a disabled one and finally the full
// start. The callback must not be empty, because several branches call it without a check.
void ConsentManagementUtils::ProcessConsentManagementConfiguration(
    std::optional<ConsentManagementConfiguration> configuration, std::function<void()> onComplete,
    const std::string& playerId)
{
    using Vendor = ConsentManagementConfiguration::Implementation;
    const std::shared_ptr<ConsentManager> manager = ConsentManager::Instance();
    if (manager->EnablePassiveMode) {
        AdLogger::Info("Consent management passive mode enabled");
        if (!configuration)
            configuration =
                ConsentManagementConfiguration(Vendor::Usercentrics, std::nullopt, true, false, DpsMappings{});
        manager->ConsentManagementConfiguration = configuration;
        ConsentManager::SetAdEngineConsentManagementAttributes(false, Vendor::Usercentrics, true, false);
        onComplete();
        return;
    }
    if (!configuration || !configuration->UsingCmp()) {
        OnCompleteUsingDefaults(onComplete);
        return;
    }
    if (!configuration->Enabled) {
        ConsentManager::SetAdEngineConsentManagementAttributes(false, Vendor::Usercentrics, false, false);
        // Because the last argument is false, ApplyAllConsent sends an empty flag map marked as
        // not subject to GDPR; the opt-in value does not reach the networks one by one.
        ConsentManager::ApplyAllConsent(configuration->DpsMappings, true, false);
        onComplete();
        return;
    }
    ConsentManager::CheckUsercentricsObject();
    // The watch runs until the completion below, so the measured time includes clearing and
    // restoring the session as well as the platform's own start.
    ConsentManagementReporter::StartInitializationTimer();
    Initialize(*configuration, playerId, [onComplete] {
        // The manager is fetched again because a failed action can end in HardReset, which
        // replaces the instance while this run is still going.
        const std::shared_ptr<ConsentManager> current = ConsentManager::Instance();
        ConsentManagementReporter::StopInitializationTimerAndReport(current->Reporter.get(), current->CmpEnabled,
                                                                    current->ShouldCollectConsent());
        onComplete();
    });
}

// Chains the platform start, the optional clearing and Restore. A failed start ends the run here,
// after the manager has already denied consent for the mapped networks.
void ConsentManagementUtils::Initialize(const ConsentManagementConfiguration& configuration,
                                        const std::string& playerId, std::function<void()> onComplete)
{
    ConsentManager::Instance()->Initialize(
        configuration,
        [configuration, playerId, onComplete](bool) {
            const std::shared_ptr<ConsentManager> manager = ConsentManager::Instance();
            auto restore = [configuration, playerId, onComplete](const std::optional<std::string>& error) {
                // A failed clearing ends the run without restoring or flushing, so the new player
                // is not recorded over a session that is still there.
                if (!IsBlank(error)) {
                    AdLogger::Warning("Failed to clear consent management session information: " + *error);
                    onComplete();
                    return;
                }
                Restore(playerId, configuration, onComplete);
            };
            if (manager->ShouldClearUserSession(playerId, configuration)) {
                // The soft form is used, which keeps the current manager and its configuration;
                // Restore needs both.
                manager->ClearUserSession(restore, false);
            } else {
                AdLogger::Info("Clearing of consent management session information is not required");
                restore(std::nullopt);
            }
        },
        [onComplete](const std::string& error) {
            AdLogger::Error("Failed to initialize the Usercentrics SDK: " + error);
            onComplete();
        });
}

// Ends the run by bringing back the player's session, or by just recording whose session this is.
// Storage is flushed only when the session matches the configuration. After a failed restore it is
// left alone, so ShouldRestore answers true again for the same configuration and a later run tries
// once more.
void ConsentManagementUtils::Restore(const std::string& playerId, const ConsentManagementConfiguration& configuration,
                                     std::function<void()> onComplete)
{
    const std::shared_ptr<ConsentManager> manager = ConsentManager::Instance();
    if (!manager->ShouldRestore(playerId, configuration)) {
        AdLogger::Info("Consent management session restoration is not required");
        // This also covers a new player without a controller ID: the earlier session was cleared
        // in the step before, and the new ID is stored here if the configuration carries a
        // LastUpdated.
        manager->Storage().Flush(playerId, configuration.LastUpdated);
        onComplete();
        return;
    }
    // ShouldRestore has already ruled out a blank controller ID, so the empty fallback is not used
    // on this path.
    const std::string controllerId = configuration.ControllerId.value_or("");
    manager->RestoreUserSession(
        controllerId,
        [playerId, configuration, controllerId, onComplete] {
            AdLogger::Info("Successfully restored consent management session with controller ID " + controllerId);
            ConsentManager::Instance()->Storage().Flush(playerId, configuration.LastUpdated);
            onComplete();
        },
        [controllerId, onComplete](const std::string& error) {
            AdLogger::Error("Failed to restore consent management session with controller ID " + controllerId + ": " +
                            error);
            onComplete();
        });
}

} // namespace Corvane::Ads

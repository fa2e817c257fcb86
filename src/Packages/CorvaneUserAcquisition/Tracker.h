#pragma once

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneUserAcquisition/UATracker.h"

namespace Corvane::Metrics::UserAcquisition {

/// What the static entry point needs to start a tracking session.
struct InitializationOptions
{
    /// The player's maker-wide id, the game's id and its bundle version are required.
    InitializationOptions(std::optional<std::string> vyid, std::optional<std::string> gameId,
                          TrackerEnvironment environment, std::optional<std::string> gameBundleVersion,
                          std::shared_ptr<Core::PreferencesBase> preferences = nullptr,
                          std::optional<std::string> androidId = std::nullopt);

    std::optional<std::string> VYID;
    std::optional<std::string> GameID;
    TrackerEnvironment Environment = TrackerEnvironment::Sandbox;
    TrackerLogLevel LogLevel = TrackerLogLevel::Info;
    /// Read from the system's secure settings when not given.
    std::optional<std::string> AndroidID;
    std::optional<std::string> GameBundleVersion;
    std::shared_ptr<Core::PreferencesBase> Preferences;
    bool IsValid = false;
};

/// The static entry point of the package, beside the dependency container: one tracker per run of the app,
/// started with the session of the options, until it is torn down.
class Tracker
{
public:
    static constexpr std::string_view CurrentVersion = PackageVersion;

    static bool Initialize(const InitializationOptions& options,
                           std::vector<std::shared_ptr<TrackerStrategyBase>> strategies = {});
    static void TearDown();
    /// The tracker in use; none before `Initialize` and after `TearDown`.
    static std::shared_ptr<UATracker> Instance();

    static void Enable();
    static void Disable();
    static bool OnFTUECompleted();
    /// The registration method's name ("Facebook", "Email") or number, as the legacy callers send it.
    static bool OnRegistration(const std::optional<std::string>& registrationMethod);
    static bool OnLeveledUp(int level);
    static bool OnGameUpdated();
    static bool TrackLogin();
    static bool OnTutorialCompleted(std::string tutorialIdentifier);
    static bool TrackPurchase(std::optional<std::string> currencyCode, double revenue,
                              std::optional<TransactionInfo> transactionInfo);
    static bool TrackCustomEvent(std::string eventName, EventParameters parameters);
    static bool OnApplicationPaused();
    static bool OnApplicationResumed();

    /// The network a registration method names; none, with a log line, for an unknown one.
    static std::optional<Core::Snid> ToSnid(const std::optional<std::string>& registrationMethod);
};

} // namespace Corvane::Metrics::UserAcquisition

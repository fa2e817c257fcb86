/*
 * Turns builder values into the shared settings objects that configure the tracker and open a
 * session. Each `Build` makes a new object and leaves its builder unchanged, so one builder can
 * serve several times. Bad input does not yield a null pointer: tracker settings keep it, and
 * session settings come back without ids.
 */
#include "Packages/CorvaneUserAcquisition/UATrackerSettings.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

namespace {
constexpr std::string_view SettingsType = "Corvane.Metrics.UserAcquisition.UATrackerSettings";
constexpr std::string_view SessionType = "Corvane.Metrics.UserAcquisition.SessionStartSettings";
} // namespace

std::shared_ptr<UATrackerSettings> UATrackerSettings::Builder::Build() const
{
    auto settings = std::make_shared<UATrackerSettings>();
    settings->GameBundleVersion = GameBundleVersion;
    settings->DravexEnvironment = DravexEnvironment;
    settings->TrackerLogLevel = TrackerLogLevel;
    settings->MMPToggleConfigRetryInitialDelay = MMPToggleConfigRetryInitialDelay;
    settings->MMPToggleConfigRetryIntervalMultiplier = MMPToggleConfigRetryIntervalMultiplier;
    settings->MMPToggleConfigMaxRetries = MMPToggleConfigMaxRetries;
    settings->MMPToggleConfigMaxRetryDelay = MMPToggleConfigMaxRetryDelay;
    settings->DisableCorvaneSkAdNetwork = DisableCorvaneSkAdNetwork;
    // The null test must come first, as the blank test dereferences the optional. A blank version
    // is still copied as it is.
    if (!GameBundleVersion || IsBlank(*GameBundleVersion))
        UALogger::Warn(SettingsType, "Build", "UATrackerSettings.GameBundleVersion should not be null.");
    return settings;
}

SessionStartSettings::SessionStartSettings(std::optional<std::string> vyid, std::optional<std::string> gameId,
                                           TrackerEnvironment environment, std::optional<std::string> gameBundleVersion)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(vyid, "vyid");
    // A missing user id fails both this check and the one before it, and is logged as invalid
    // here.
    checks.True(IsValidVyid(vyid, VyidLogLevel::Error, SessionType, ".ctor"), "IsValidVYID(vyid)");
    checks.NotNullStruct(gameId, "gameId");
    checks.NotNullStruct(gameBundleVersion, "gameBundleVersion");
    // All or nothing: a valid user id with no game id still leaves `VYID` empty, and `Environment`
    // stays Sandbox even if Production was passed.
    if (!checks.IsSuccessful())
        return;
    VYID = std::move(vyid);
    GameID = std::move(gameId);
    Environment = environment;
    GameBundleVersion = std::move(gameBundleVersion);
}

std::shared_ptr<SessionStartSettings> SessionStartSettings::Builder::Build() const
{
    auto settings = std::make_shared<SessionStartSettings>(_vyid, _gameId, _environment, _gameBundleVersion);
    // Set after construction because the constructor takes no log level; it therefore holds even
    // when the checks failed.
    settings->LogLevel = LogLevel;
    return settings;
}

} // namespace Corvane::Metrics::UserAcquisition

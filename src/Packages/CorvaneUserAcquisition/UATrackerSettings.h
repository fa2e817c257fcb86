#pragma once

#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/TimeSpan.h"

#include <optional>
#include <string>

namespace Corvane::Metrics::UserAcquisition {

/// The tracker's configuration. A default-made one has every field at its zero value; the builder holds the
/// defaults.
struct UATrackerSettings
{
    class Builder;

    std::optional<std::string> GameBundleVersion;
    Services::DravexEnvironment DravexEnvironment = Services::DravexEnvironment::Production;
    TrackerLogLevel TrackerLogLevel{};
    TimeSpan MMPToggleConfigRetryInitialDelay;
    double MMPToggleConfigRetryIntervalMultiplier = 0;
    int MMPToggleConfigMaxRetries = 0;
    TimeSpan MMPToggleConfigMaxRetryDelay;
    bool DisableCorvaneSkAdNetwork = false;
};

class UATrackerSettings::Builder
{
public:
    std::optional<std::string> GameBundleVersion;
    Services::DravexEnvironment DravexEnvironment = Services::DravexEnvironment::Production;
    UserAcquisition::TrackerLogLevel TrackerLogLevel = TrackerLogLevel::Verbose;
    TimeSpan MMPToggleConfigRetryInitialDelay = TimeSpan::FromSeconds(1);
    double MMPToggleConfigRetryIntervalMultiplier = 2.0;
    int MMPToggleConfigMaxRetries = 3;
    TimeSpan MMPToggleConfigMaxRetryDelay = TimeSpan::FromMinutes(1);
    bool DisableCorvaneSkAdNetwork = false;

    /// Warns, and still builds, when the bundle version is missing.
    std::shared_ptr<UATrackerSettings> Build() const;
};

/// Who plays, in which game and environment: what a tracking session starts with. It holds nothing when one of
/// the ids or the version is missing or the user id is no valid one.
struct SessionStartSettings
{
    class Builder;

    SessionStartSettings() = default;
    SessionStartSettings(std::optional<std::string> vyid, std::optional<std::string> gameId,
                         TrackerEnvironment environment, std::optional<std::string> gameBundleVersion);

    std::optional<std::string> VYID;
    std::optional<std::string> GameID;
    TrackerEnvironment Environment = TrackerEnvironment::Sandbox;
    TrackerLogLevel LogLevel = TrackerLogLevel::Info;
    std::optional<std::string> GameBundleVersion;
};

class SessionStartSettings::Builder
{
public:
    Builder(std::optional<std::string> vyid, std::optional<std::string> gameId, TrackerEnvironment environment,
            std::optional<std::string> gameBundleVersion) :
        _vyid(std::move(vyid)), _gameId(std::move(gameId)), _environment(environment),
        _gameBundleVersion(std::move(gameBundleVersion))
    {}

    TrackerLogLevel LogLevel = TrackerLogLevel::Info;

    std::shared_ptr<SessionStartSettings> Build() const;

private:
    std::optional<std::string> _vyid;
    std::optional<std::string> _gameId;
    TrackerEnvironment _environment;
    std::optional<std::string> _gameBundleVersion;
};

} // namespace Corvane::Metrics::UserAcquisition

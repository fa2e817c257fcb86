#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsTelemetry.h"
#include "Packages/CorvaneAnalytics/AnalyticsTypes.h"
#include "Packages/CorvaneAnalytics/FrameTimeSampler.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {
class DeviceInfoBase;
}

namespace Corvane::Metrics::Analytics {

namespace Adapters {
class LogServiceBase;
}

/// The analytics package's configuration, fixed once built. `Demographic` stays mutable: the game fills it after
/// sign-in and the service sends it on its own schedule.
class AnalyticsSettings
{
public:
    class Builder;

    const std::string& AppId() const { return _appId; }
    const std::string& AppVersion() const { return _appVersion; }

    bool IsOffline = false;
    Analytics::Environment Environment = Analytics::Environment::Development;
    /// Load time already spent before the service started.
    std::int32_t ColdStartLoadTimeSeconds = 0;
    bool TrackNonCritical = true;
    bool WasAlreadyInstalled = false;
    /// When present, load times, crashes and the performance figures go there instead of to track counts.
    std::shared_ptr<Adapters::LogServiceBase> LogServiceFacade;
    bool LogServiceAnalyticsRequired = true;
    std::shared_ptr<Analytics::Demographic> Demographic;
    TimeSpan NewSessionAfterInactivityTimeSpan = TimeSpan::FromMinutes(15);
    TimeSpan AutoSaveEndSessionAfterTimeSpan = TimeSpan::FromMinutes(1);
    TimeSpan BetweenLanguageLogTimeSpan = TimeSpan::FromDays(7);
    TimeSpan BetweenDemographicLogTimeSpan = TimeSpan::FromDays(7);
    TimeSpan BetweenNotificationLogTimeSpan = TimeSpan::FromDays(7);
    TimeSpan BetweenVisitLogTimeSpan = TimeSpan::FromHours(12);
    FrameSamplingSettings Frames;
    TelemetrySettings Telemetry;
    TimeSpan InternalHeartBeatPreferenceReadPeriod = TimeSpan::FromSeconds(1);

protected:
    AnalyticsSettings(std::string appId, std::string appVersion) :
        _appId(std::move(appId)), _appVersion(std::move(appVersion))
    {}

    std::string _appId;
    std::string _appVersion;
};

/// Starts from the defaults, or from a copy of existing settings; `Build` checks the values.
class AnalyticsSettings::Builder : public AnalyticsSettings
{
public:
    /// The demographic record starts with the device's locale.
    Builder(std::string appId, std::string appVersion, const std::shared_ptr<Core::DeviceInfoBase>& deviceInfo);
    explicit Builder(const std::shared_ptr<const AnalyticsSettings>& settings);

    /// None when a value fails its check.
    std::shared_ptr<AnalyticsSettings> Build() const;

private:
    bool _valid = true;
};

} // namespace Corvane::Metrics::Analytics

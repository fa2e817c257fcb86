#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsSettings.h"
#include "Packages/CorvaneAnalytics/AnalyticsTelemetry.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"

#include <functional>
#include <memory>

namespace Corvane::Core {
class DeviceInfoBase;
class PreferencesBase;
} // namespace Corvane::Core

namespace Corvane::Metrics::Analytics {

namespace Adapters {
struct LogBuilderBase;
}

/// What the analytics service, the telemetry and the frame sampler share: the settings, the track service, the
/// preferences, the clock, a few device facts read once, and the session's state. Made once by the container;
/// without its collaborators it stays unset and every user refuses its work.
class SharedState final : public AnalyticsState
{
public:
    SharedState(std::shared_ptr<AnalyticsSettings> settings, std::shared_ptr<Services::Track::TrackServiceBase> track,
                std::shared_ptr<Core::PreferencesBase> preferences, std::shared_ptr<Core::DeviceInfoBase> deviceInfo);

    /// Whether every collaborator was given.
    bool IsConfigured() const { return Settings && TrackService && Preferences && _deviceInfo; }

    std::shared_ptr<AnalyticsSettings> Settings;
    std::shared_ptr<Services::Track::TrackServiceBase> TrackService;
    std::shared_ptr<Core::PreferencesBase> Preferences;
    /// Replaceable; the system's UTC time by default.
    std::function<DateTime()> UtcNowFunction = [] { return DateTime::UtcNow(); };
    std::string CachedDeviceModel;
    std::optional<Core::ClientId> CachedClientId;
    double CachedDeviceMemoryMB = 0;
    std::string CachedCarrierName;
    bool IsOffline = false;

    DateTime UtcNow() const { return UtcNowFunction(); }
    std::shared_ptr<Adapters::LogServiceBase> LogServiceFacade() const;
    void SetUserData(std::optional<std::string_view> userData) { UserData = userData.value_or(""); }

    /// The phase's name, then "-" and the user data when there is any.
    std::string GetCurrentGamePhase(GamePhase phase, std::string_view userData) const
    {
        return GamePhaseLabel(phase, userData);
    }
    /// Fills the common fields of a metric: labelled with the given phase and user data, else the current ones.
    void FillBuilder(Adapters::LogBuilderBase& builder) const { FillBuilder(builder, Phase, UserData); }
    void FillBuilder(Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view userData) const;

private:
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
};

} // namespace Corvane::Metrics::Analytics

#include "Packages/CorvaneAnalytics/SharedState.h"

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

namespace Corvane::Metrics::Analytics {

SharedState::SharedState(std::shared_ptr<AnalyticsSettings> settings,
                         std::shared_ptr<Services::Track::TrackServiceBase> track,
                         std::shared_ptr<Core::PreferencesBase> preferences,
                         std::shared_ptr<Core::DeviceInfoBase> deviceInfo)
{
    const bool haveSettings = Holds(settings != nullptr, "settings");
    const bool haveTrack = Holds(track != nullptr, "trackService");
    const bool havePreferences = Holds(preferences != nullptr, "preferences");
    const bool haveDevice = Holds(deviceInfo != nullptr, "deviceInfo");
    if (!haveSettings || !haveTrack || !havePreferences || !haveDevice)
        return;
    Settings = std::move(settings);
    TrackService = std::move(track);
    Preferences = std::move(preferences);
    _deviceInfo = std::move(deviceInfo);
    CachedDeviceModel = _deviceInfo->DeviceModel();
    CachedClientId = _deviceInfo->ClientId();
    CachedDeviceMemoryMB = _deviceInfo->DeviceMemoryMB();
    CachedCarrierName = _deviceInfo->CarrierName();
}

std::shared_ptr<Adapters::LogServiceBase> SharedState::LogServiceFacade() const
{
    return Settings ? Settings->LogServiceFacade : nullptr;
}

void SharedState::FillBuilder(Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view userData) const
{
    builder.GamePhase = GetCurrentGamePhase(phase, userData);
    builder.AppVersion = Settings ? Settings->AppVersion() : std::string();
    builder.MemoryUsageMB = _deviceInfo ? _deviceInfo->CurrentMemoryMB() : 0;
    builder.SessionId = SessionId.value_or("");
    builder.DeviceModel = CachedDeviceModel;
    builder.ClientId = CachedClientId;
    builder.DeviceMemoryMB = CachedDeviceMemoryMB;
    builder.CarrierName = CachedCarrierName;
}

} // namespace Corvane::Metrics::Analytics

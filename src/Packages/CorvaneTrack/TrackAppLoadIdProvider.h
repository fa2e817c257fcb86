#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneTrack/TrackAppLoadIdProviderBase.h"
#include "Packages/CorvaneTrack/TrackHooks.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

#include <mutex>

namespace Corvane::Services::Track {

/// The app-load ids of this installation. The cold id is made at the first request of a process and reported
/// with the device and client facts of the run; each refresh makes a new current id, and a refresh whose report was
/// not confirmed is remembered so that the next one says so. One re-entrant lock guards everything: the report's
/// own entries ask for the current id from inside it.
class TrackAppLoadIdProvider final : public TrackAppLoadIdProviderBase
{
public:
    static constexpr std::string_view ColdAppLoadIdKey = "Corvane_VSK_Services_Track_cold_app_load_id";
    static constexpr std::string_view ColdAppLoadIdCounterKey = "Corvane_VSK_Services_Track_cold_app_load_id_counter";
    static constexpr std::string_view WarmAppLoadIdKey = "Corvane_VSK_Services_Track_warm_app_load_id";
    static constexpr std::string_view PackageVersion = "2025.1.0";

    TrackAppLoadIdProvider(std::shared_ptr<Core::PreferencesBase> prefs,
                           std::shared_ptr<ServiceClientBase> serviceClient, std::shared_ptr<TrackHooks> trackHooks,
                           std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string appVersion,
                           bool initializeForServer);

    std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase& trackService) override;
    std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase& trackService) override;
    std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase& trackService, std::string action,
                                                    bool analyticsTriggered) override;
    std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase& trackService, std::string action,
                                                 bool analyticsTriggered) override;

private:
    bool IsConfigured() const { return _prefs != nullptr; }
    void SendColdStartReport(TrackServiceBase& trackService, std::int64_t previous, std::int64_t server,
                             const std::string& action, bool analyticsTriggered, std::int64_t counter);
    /// The facts of the device, with the count of cold starts where the report lists it.
    void SendDeviceReport(TrackServiceBase& trackService, std::int64_t coldStarts);

    std::recursive_mutex _lock;
    std::shared_ptr<Core::PreferencesBase> _prefs;
    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::shared_ptr<TrackHooks> _trackHooks;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::string _appVersion;
    bool _initializeForServer = false;
    std::optional<std::int64_t> _currentAppLoadId;
    std::optional<std::int64_t> _coldAppLoadId;
    std::int64_t _warmAppLoadIdCounter = 0;
};

} // namespace Corvane::Services::Track

#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneTrack/TrackAppTransparencyProviderBase.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

namespace Corvane::Services::Track {

/// This platform asks for no consent or attribution prompt: the provider only records when the app first started.
class TrackAppTransparencyProvider final : public TrackAppTransparencyProviderBase
{
public:
    static constexpr std::string_view InstallTimestampKey =
        "Corvane_VSK_Services_Track_install_app_load_timestamp_seconds";

    TrackAppTransparencyProvider(std::shared_ptr<Core::PreferencesBase> prefs,
                                 std::shared_ptr<Core::DeviceInfoBase> deviceInfo, bool initializeForServer);

    void LogWindowsAdTracking(TrackServiceBase&, bool) override {}
    static std::string_view GetAuthStatus() { return "notDetermined"; }
    /// Milliseconds since 1970, although the key says seconds.
    std::int64_t FirstColdStartInstallTimestamp() const { return _firstColdStartInstallTimestamp; }

private:
    std::shared_ptr<Core::PreferencesBase> _prefs;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::int64_t _firstColdStartInstallTimestamp = 0;
};

} // namespace Corvane::Services::Track

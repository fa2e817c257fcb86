/*
 * Copies two identifiers out of the device info during construction and does not store the device
 * object itself. Without a device the map stays empty; `TrackDevice` has an empty body, so its
 * arguments are ignored.
 */
#include "Core/Service/Tracking/DeviceTrackService.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneTrack/BatchedTrackServiceBase.h"

namespace Quadrel::Core {

DeviceTrackService::DeviceTrackService(std::shared_ptr<Corvane::Services::Track::BatchedTrackServiceBase> tracking,
                                       const std::shared_ptr<Corvane::Core::DeviceInfoBase>& device) :
    _tracking(std::move(tracking))
{
    if (device) {
        _deviceIds["android_id"] = device->AndroidId();
        _deviceIds["google_aid"] = device->GoogleAdvertisingId();
    }
}

void DeviceTrackService::TrackDevice(std::string_view, std::string_view, std::string_view) {}

} // namespace Quadrel::Core

#pragma once

#include "Core/Service/Tracking/IDeviceTrackService.h"

#include <map>
#include <memory>
#include <string>

namespace Corvane::Core {
class DeviceInfoBase;
}
namespace Corvane::Services::Track {
class BatchedTrackServiceBase;
}

namespace Quadrel::Core {

/// Holds the device's Android and advertising identifiers, read once at creation; reports nothing of its own.
class DeviceTrackService final : public IDeviceTrackService
{
public:
    DeviceTrackService(std::shared_ptr<Corvane::Services::Track::BatchedTrackServiceBase> tracking,
                       const std::shared_ptr<Corvane::Core::DeviceInfoBase>& device);

    void TrackDevice(std::string_view marketingKey, std::string_view marketingId,
                     std::string_view buildNumber) override;

private:
    std::shared_ptr<Corvane::Services::Track::BatchedTrackServiceBase> _tracking;
    /// "android_id" and "google_aid".
    std::map<std::string, std::string> _deviceIds;
};

} // namespace Quadrel::Core

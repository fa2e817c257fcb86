#pragma once

#include "Runtime/Object.h"

#include <string_view>

namespace Quadrel::Core {

/// The device's marketing identifiers, kept for a device report.
class IDeviceTrackService : public virtual Object
{
public:
    /// Sends nothing: the device record goes out with the attribution tracker's own report.
    virtual void TrackDevice(std::string_view marketingKey, std::string_view marketingId,
                             std::string_view buildNumber) = 0;
};

} // namespace Quadrel::Core

#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"

namespace Corvane::Core {

/// Picks the device facts of the platform the program runs on and wraps them in the cache.
class DeviceInfoBuilder
{
public:
    /// The engine's implementation, registered under this name by whoever provides it.
    static constexpr std::string_view PlatformDeviceInfoName = "Corvane.Core.Platform.DeviceInfoNovumAndroid";

    /// The platform's implementation, or `DeviceInfoDefault` when none is registered, initialised (a failure of
    /// that is dropped).
    std::shared_ptr<DeviceInfoBase> Build() const;
    /// A pre-populated cache over `baseInstance`, or over `Build()` when none is given.
    std::shared_ptr<DeviceInfoBase> BuildCaching(std::shared_ptr<DeviceInfoBase> baseInstance = nullptr) const;
};

} // namespace Corvane::Core

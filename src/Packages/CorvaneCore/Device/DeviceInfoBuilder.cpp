#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"

#include "Packages/CorvaneCore/Device/DeviceInfoCacheDecorator.h"
#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Reflection/ReflectionHelper.h"

namespace Corvane::Core {

std::shared_ptr<DeviceInfoBase> DeviceInfoBuilder::Build() const
{
    std::shared_ptr<DeviceInfoBase> platform;
    if (!ReflectionHelper::TryResolve(PlatformDeviceInfoName, platform) || !platform)
        platform = New<DeviceInfoDefault>();
    try {
        platform->Initialize();
    } catch (...) {
        // Facts that need the initialisation fall back to their defaults when read.
    }
    return platform;
}

std::shared_ptr<DeviceInfoBase> DeviceInfoBuilder::BuildCaching(std::shared_ptr<DeviceInfoBase> baseInstance) const
{
    return New<DeviceInfoCacheDecorator>(baseInstance ? std::move(baseInstance) : Build(), true);
}

} // namespace Corvane::Core

#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"

#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Reflection/ReflectionHelper.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"

namespace Corvane::Core {
namespace {

const ::Platform::ScreenFacts* Screen()
{
    if (!MainLoop::Exists())
        return nullptr;
    const auto application = ::Platform::Find<::Platform::Application>();
    return application ? &application->Screen : nullptr;
}

} // namespace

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

int ScreenInfo::Width()
{
    const auto* screen = Screen();
    return screen ? screen->Width : 0;
}

int ScreenInfo::Height()
{
    const auto* screen = Screen();
    return screen ? screen->Height : 0;
}

float ScreenInfo::Dpi()
{
    const auto* screen = Screen();
    return screen ? screen->Dpi : 0;
}

} // namespace Corvane::Core

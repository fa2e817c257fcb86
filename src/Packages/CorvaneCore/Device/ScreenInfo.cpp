#include "Packages/CorvaneCore/Device/ScreenInfo.h"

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

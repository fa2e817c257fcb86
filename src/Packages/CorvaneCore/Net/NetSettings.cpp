#include "Packages/CorvaneCore/Net/NetSettings.h"

#include "Platform/Host/Settings.h"

namespace Corvane::Core {

NetSettings NetSettings::FromSettings(const Platform::Settings& settings)
{
    return Builder()
        .ActiveCheckUrl(settings.GetString(ActiveCheckUrlSetting, std::string(DefaultActiveCheckUrl)))
        .Build();
}

} // namespace Corvane::Core

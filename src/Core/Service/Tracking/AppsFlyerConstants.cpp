/*
 * Both lookups ask the platform for their service at each call and keep nothing, so a service
 * provided later is picked up by the next call; a missing one yields the default or an empty
 * string.
 */
#include "Core/Service/Tracking/AppsFlyerConstants.h"

#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Quadrel::Core {

std::string AppsFlyerApp::DevKey()
{
    const auto settings = Platform::Find<Platform::Settings>();
    return settings ? settings->GetString(std::string(DevKeySetting), std::string(DefaultDevKey))
                    : std::string(DefaultDevKey);
}

std::string AppsFlyerApp::Id()
{
    const auto sdk = Platform::Find<Corvane::Metrics::UserAcquisition::IAttributionSdk>();
    return sdk ? sdk->GetAttributionId() : std::string();
}

} // namespace Quadrel::Core

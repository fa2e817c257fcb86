/*
 * Asks Android's package manager, through the Java bridge, whether the device declares the PC
 * edition feature.
 */
#include "Core/Model/Device/GoogleDeviceUtilities.h"

#include "Core/Logging/Logger.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaValue.h"

namespace Quadrel::Core {

bool GoogleDeviceUtilities::IsGooglePlayGames()
{
    try {
        const auto& bridge = Platform::Get<Platform::JavaBridge>();
        const auto packageManager = bridge.CurrentActivity->Call("getPackageManager").AsObject();
        // A null package manager counts as no, and the short circuit keeps the feature call from
        // being made on it.
        return packageManager &&
               packageManager->Call("hasSystemFeature", {Platform::JavaValue(std::string(PcEditionFeature))}).AsBool();
    } catch (const std::exception& exception) {
        // A failed bridge call is logged and answered with false, so callers need no handling for
        // a standard exception.
        Logger::Warn("[GoogleDeviceUtilities]::IsGooglePlayGames: {0}", exception);
        return false;
    }
}

} // namespace Quadrel::Core

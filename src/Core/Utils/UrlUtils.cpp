/*
 * Passes addresses on to the platform's opener, while the iOS settings request only logs here.
 */
#include "Core/Utils/UrlUtils.h"

#include "Core/Logging/Logger.h"
#include "Platform/Host/UrlOpener.h"

namespace Quadrel::Core {

void UrlUtils::OpenUrl(std::string_view url)
{
    Platform::OpenUrl(url);
}

void UrlUtils::OpenIosSettings()
{
    Logger::Info("iOS Settings opening...");
}

} // namespace Quadrel::Core

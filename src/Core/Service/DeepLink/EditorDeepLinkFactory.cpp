/*
 * Accepts links that hold one marker and passes them unmasked to the gift maker, masking them only
 * for the log.
 */
#include "Core/Service/DeepLink/EditorDeepLinkFactory.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/DeepLink/DeepLinkFactory.h"
#include "Core/Service/DeepLink/LinkLogText.h"
#include "Core/Utils/Events/DeepLinkEvent.h"

namespace Quadrel::Core {

std::shared_ptr<DeepLinkEvent> EditorDeepLinkFactory::Create(const std::string& url)
{
    if (url.find("chip_link") == std::string::npos) {
        Logger::Warn("Unknown DeepLink {0}", MaskLinkSecrets(url));
        return nullptr;
    }
    Logger::Info("Free Chip DeepLink {0}", MaskLinkSecrets(url));
    // With no maker set, a matching link is logged and gives null, like an unknown one.
    return _giftByLink ? _giftByLink(url) : nullptr;
}

} // namespace Quadrel::Core

/*
 * Takes links in, has the factory turn each into an operation, and holds the operations until
 * GetEvent takes them out. Both entry points meet in SetDeepLink, and log lines carry the masked
 * link.
 */
#include "Core/Service/DeepLink/DeepLinkService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/DeepLink/IDeepLinkFactory.h"
#include "Core/Service/DeepLink/LinkLogText.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <exception>

namespace Quadrel::Core {

std::shared_ptr<DeepLinkEvent> DeepLinkService::GetEvent()
{
    if (_events.empty())
        return nullptr;
    // Moving out leaves a null pointer at the front, so the pop must follow at once.
    auto event = std::move(_events.front());
    _events.pop_front();
    return event;
}

void DeepLinkService::SetDeepLink(const std::optional<std::string>& url)
{
    Logger::Info("[DeepLinkService]::SetDeeplink; {0}", url ? MaskLinkSecrets(*url) : "");
    if (!url || url->empty() || !_factory)
        return;
    std::shared_ptr<DeepLinkEvent> event;
    // The link is outside text: an operation that cannot be made from it must not end start-up.
    try {
        event = _factory->Create(*url);
    } catch (const std::exception& error) {
        Logger::Error("[DeepLinkService]::SetDeeplink: dropped {0}: {1}", MaskLinkSecrets(*url), error.what());
        return;
    }
    // The factory answers null for a link it has no operation for; a null in the queue would look
    // like a waiting link.
    if (!event)
        return;
    _events.push_back(std::move(event));
    // Raised after the push, so that a listener that calls GetEvent at once finds the operation.
    _onDeepLinkAvailable.Raise();
}

void DeepLinkService::OnApplicationDeepLinkActivated(const std::string& url)
{
    Logger::Info("[DeepLinkService]::OnApplicationDeepLinkActivated; {0}", MaskLinkSecrets(url));
    if (!url.empty())
        SetDeepLink(url);
}

} // namespace Quadrel::Core

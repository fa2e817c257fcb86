#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class DeepLinkEvent;

/// The queue of operations that links into the app ask for, oldest first. Links that come before sign-in wait there
/// until the lobby takes them.
class IDeepLinkService : public virtual Object
{
public:
    /// Raised for every operation queued.
    virtual Event<>& OnDeepLinkAvailable() = 0;
    virtual bool IsDeepLinkAvailable() const = 0;
    /// Takes the oldest operation out of the queue; none when it is empty.
    virtual std::shared_ptr<DeepLinkEvent> GetEvent() = 0;
    /// Queues the link's operation; an empty link, one of no known form and one whose operation cannot be made are
    /// logged and dropped.
    virtual void SetDeepLink(const std::optional<std::string>& url) = 0;
    /// A link opened while the app runs.
    virtual void OnApplicationDeepLinkActivated(const std::string& url) = 0;
};

} // namespace Quadrel::Core

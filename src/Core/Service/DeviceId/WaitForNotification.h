#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Event.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

/// Subscribes to `done` for one notification, starts the fetch, and succeeds when it is heard.
template <class Event>
void WaitForNotification(QueueableEvent<>& event, Event& done, const std::function<void()>& fetch,
                         const std::function<void()>& succeed)
{
    const auto subscription = std::make_shared<Runtime::SubscriptionId>();
    *subscription = done.AddUntilRemoved(&event, [source = &done, subscription, succeed] {
        // Removing the listener may free this closure: keep what the rest needs.
        const auto run = succeed;
        source->Remove(*subscription);
        run();
    });
    fetch();
}

} // namespace Quadrel::Core

#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Event.h"

#include <functional>

namespace Quadrel::Core {

/// Subscribes to `done` for one notification, starts the fetch, and succeeds when it is heard. `heard` is a member of
/// `event` and holds the subscription until then, or until `event` is gone.
template <class Event>
void WaitForNotification(QueueableEvent<>& event, Runtime::Subscription& heard, Event& done,
                         const std::function<void()>& fetch, const std::function<void()>& succeed)
{
    heard = done.AddUntilRemoved(&event, [&heard, succeed] {
        // Ending the subscription may free this closure: keep what the rest needs.
        const auto run = succeed;
        heard.Reset();
        run();
    });
    fetch();
}

} // namespace Quadrel::Core

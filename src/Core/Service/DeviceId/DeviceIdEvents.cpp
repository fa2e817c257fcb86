#include "Core/Service/DeviceId/DeviceIdEvents.h"

namespace Quadrel::Core {

namespace {

/// Subscribes to `done` for one notification, starts the fetch, and succeeds when it is heard.
template <class Event>
void WaitFor(QueueableEvent<>& event, Event& done, const std::function<void()>& fetch,
             const std::function<void()>& succeed)
{
    const auto subscription = std::make_shared<Runtime::SubscriptionId>();
    *subscription = done.Add(&event, [source = &done, subscription, succeed] {
        // Removing the listener may free this closure: keep what the rest needs.
        const auto run = succeed;
        source->Remove(*subscription);
        run();
    });
    fetch();
}

} // namespace

void FetchDeviceIdEvent::Execute()
{
    if (!_fetcher) {
        OnEventSucceeded();
        return;
    }
    WaitFor(
        *this, _fetcher->OnFetchCompleted, [this] { _fetcher->FetchDeviceId(); },
        [self = Runtime::Self(this)] { self->OnEventSucceeded(); });
}

void IdfaIdEvent::Execute()
{
    if (!_idfa) {
        OnEventSucceeded();
        return;
    }
    WaitFor(
        *this, _idfa->OnIdfaIdFetched, [this] { _idfa->FetchIdfaId(); },
        [self = Runtime::Self(this)] { self->OnEventSucceeded(); });
}

} // namespace Quadrel::Core

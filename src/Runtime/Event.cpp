/*
 * Keeps an event's listeners in a list that is replaced, never changed, once published. `Edit`
 * copies, changes and swaps it under the event's mutex, while `Dispatch` walks a snapshot without
 * the lock, so listeners may subscribe, unsubscribe or destroy the event during a call. Listeners
 * whose receiver has died are skipped, and swept out at the next edit. A `Subscription` reaches
 * its event through an `EventLink`, whose pointer the event's destructor clears.
 */
#include "Runtime/Event.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Runtime::Detail {
namespace {

// Shared by all events, so an id is unique across them; the first is 1.
std::atomic<std::uint64_t> lastSubscription{0};

bool IsGone(const std::shared_ptr<Listener>& listener)
{
    return listener->Receiver && listener->ReceiverLifetime.expired();
}

} // namespace

Listener::~Listener() = default;

EventBase::EventBase() = default;
// Copying brings no listeners along: a copy starts empty, and an event that is assigned to keeps
// its own.
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase()
{
    // Waits for a subscription that is taking its listener off; those that end later find no event. The listeners
    // themselves die after this, with the list.
    if (_link) {
        const std::scoped_lock lock(_link->Mutex);
        _link->Event = nullptr;
    }
}

EventBase& EventBase::operator=(const EventBase&)
{
    return *this;
}

SubscriptionId EventBase::Append(Listener* adopted, const Object* receiver, const MethodKey& method)
{
    // Owned from the start, so that the listener is freed if a later step throws.
    const std::shared_ptr<Listener> listener(adopted);
    listener->Id = SubscriptionId{++lastSubscription};
    listener->Receiver = receiver;
    listener->ReceiverLifetime = receiver ? receiver->Watch() : Lifetime();
    listener->Method = method;
    Edit([&](List& list) { list.push_back(listener); });
    return listener->Id;
}

std::shared_ptr<EventLink> EventBase::Link()
{
    const std::scoped_lock lock(_mutex);
    if (!_link) {
        _link = std::make_shared<EventLink>();
        _link->Event = this;
    }
    return _link;
}

void EventBase::Remove(SubscriptionId id)
{
    Release(id);
}

// Returns the replaced list, which may hold the last reference to the listener, so that the caller
// decides when it dies.
std::shared_ptr<const void> EventBase::Release(SubscriptionId id)
{
    return Edit([id](List& list) { std::erase_if(list, [id](const auto& listener) { return listener->Id == id; }); });
}

void EventBase::RemoveLast(const Object* receiver, const MethodKey& method)
{
    Edit([&](List& list) {
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const auto& listener) {
            return listener->Receiver == receiver && listener->Method == method;
        });
        // `base()` of a reverse iterator points one past its element, hence the step first. With
        // the same method added twice, the earlier one stays.
        if (last != list.rend())
            list.erase(std::next(last).base());
    });
}

// A null `receiver` takes off the listeners that have none.
void EventBase::RemoveAll(const Object* receiver)
{
    Edit([receiver](List& list) {
        std::erase_if(list, [receiver](const auto& listener) { return listener->Receiver == receiver; });
    });
}

void EventBase::Clear()
{
    Edit([](List& list) { list.clear(); });
}

bool EventBase::HasListeners() const
{
    const auto listeners = Snapshot();
    return listeners && !std::ranges::all_of(*listeners, IsGone);
}

void EventBase::Dispatch(Invoker invoke, void* arguments, OnThrow policy) const
{
    // From here on `this` may be gone.
    const auto listeners = Snapshot();
    if (!listeners)
        return;
    std::exception_ptr firstError;
    for (const auto& listener : *listeners) {
        // Held through the call, so that the lifetime cannot expire midway.
        const auto pin = listener->ReceiverLifetime.lock();
        if (listener->Receiver && !pin)
            continue;
        try {
            invoke(*listener, arguments);
        } catch (...) {
            if (policy == OnThrow::Propagate)
                throw;
            // Under the policy that is neither `Propagate` nor `Report`, all listeners still run:
            // if the first and third throw, the third is reported here and the first is rethrown
            // after the loop.
            if (policy == OnThrow::Report || firstError)
                ReportException(std::current_exception());
            else
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

std::shared_ptr<const EventBase::List> EventBase::Snapshot() const
{
    const std::scoped_lock lock(_mutex);
    return _listeners;
}

std::shared_ptr<const EventBase::List> EventBase::Edit(const std::function<void(List&)>& edit)
{
    // Handed back, and so released after the lock: what a listener captured may touch this event as it dies.
    const std::scoped_lock lock(_mutex);
    auto list = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
    std::erase_if(*list, IsGone);
    // Runs under the mutex, so `edit` must not call back into this event.
    edit(*list);
    return std::exchange(_listeners, std::move(list));
}

} // namespace Runtime::Detail

namespace Runtime {

Subscription::Subscription(Subscription&& other) noexcept :
    _link(std::move(other._link)), _id(std::exchange(other._id, SubscriptionId::None))
{}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        Reset();
        _link = std::move(other._link);
        _id = std::exchange(other._id, SubscriptionId::None);
    }
    return *this;
}

Subscription::~Subscription()
{
    Reset();
}

void Subscription::Reset() noexcept
{
    // Emptied before anything else, so a second call finds nothing to do.
    const SubscriptionId id = std::exchange(_id, SubscriptionId::None);
    const auto link = std::exchange(_link, {}).lock();
    if (id == SubscriptionId::None || !link)
        return;
    // Let go of after the lock, with what the listener captured.
    std::shared_ptr<const void> previous;
    // Holds off the event's destructor, which clears `Event` under this mutex, so the pointer
    // stays valid through `Release`. The order is the link's mutex first, then the event's own.
    const std::scoped_lock lock(link->Mutex);
    if (link->Event)
        previous = link->Event->Release(id);
}

} // namespace Runtime

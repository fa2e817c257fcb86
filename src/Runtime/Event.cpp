#include "Runtime/Event.h"

#include <algorithm>
#include <atomic>

namespace Runtime::Detail {
namespace {

std::atomic<std::uint64_t> lastSubscription{0};

bool IsGone(const std::shared_ptr<Listener>& listener)
{
    return listener->Receiver && listener->ReceiverLifetime.expired();
}

} // namespace

Listener::~Listener() = default;

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase() = default;

EventBase& EventBase::operator=(const EventBase&)
{
    return *this;
}

SubscriptionId EventBase::Append(Listener* adopted, const Object* receiver, const MethodKey& method)
{
    const std::shared_ptr<Listener> listener(adopted);
    listener->Id = SubscriptionId{++lastSubscription};
    listener->Receiver = receiver;
    listener->ReceiverLifetime = receiver ? receiver->Watch() : Lifetime();
    listener->Method = method;
    Edit([&](List& list) { list.push_back(listener); });
    return listener->Id;
}

void EventBase::Remove(SubscriptionId id)
{
    Edit([id](List& list) { std::erase_if(list, [id](const auto& listener) { return listener->Id == id; }); });
}

void EventBase::RemoveLast(const Object* receiver, const MethodKey& method)
{
    Edit([&](List& list) {
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const auto& listener) {
            return listener->Receiver == receiver && listener->Method == method;
        });
        if (last != list.rend())
            list.erase(std::next(last).base());
    });
}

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
        const auto pin = listener->ReceiverLifetime.lock();
        if (listener->Receiver && !pin)
            continue;
        try {
            invoke(*listener, arguments);
        } catch (...) {
            if (policy == OnThrow::Propagate)
                throw;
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

void EventBase::Edit(const std::function<void(List&)>& edit)
{
    // Released after the lock: what a listener captured may touch this event as it dies.
    std::shared_ptr<const List> previous;
    const std::scoped_lock lock(_mutex);
    auto list = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
    std::erase_if(*list, IsGone);
    edit(*list);
    previous = std::exchange(_listeners, std::move(list));
}

} // namespace Runtime::Detail

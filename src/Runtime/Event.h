#pragma once

#include "Runtime/Exception.h"
#include "Runtime/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Runtime {

/// Names one subscription, for removing a listener that is not a method.
enum class SubscriptionId : std::uint64_t { None = 0 };

class Subscription;

namespace Detail {

using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Method> MethodKey KeyOf(Method method)
{
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
}

struct Listener
{
    virtual ~Listener();

    SubscriptionId Id = SubscriptionId::None;
    const Object* Receiver = nullptr;
    Lifetime ReceiverLifetime;
    MethodKey Method{};
};

class EventBase;

/// What a `Subscription` knows of its event: the event, while it exists. Its lock keeps the event from dying while
/// a subscription takes its listener off.
struct EventLink
{
    std::mutex Mutex;
    EventBase* Event = nullptr;
};

/// The part of `Event` that does not depend on its arguments: a copy-on-write list, so that a raise costs no copy.
class EventBase
{
public:
    EventBase();
    /// Listeners follow an object, not its value: a copy starts with none and an assignment keeps its own.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    void Remove(SubscriptionId id);
    void RemoveAll(const Object* receiver);
    void Clear();
    bool HasListeners() const;

protected:
    enum class OnThrow { Propagate, Report, FinishThenRethrow };
    using Invoker = void (*)(Listener& listener, void* arguments);

    SubscriptionId Append(Listener* adopted, const Object* receiver, const MethodKey& method);
    /// Made with the first subscription that needs it; the event tells it when it dies.
    std::shared_ptr<EventLink> Link();
    void RemoveLast(const Object* receiver, const MethodKey& method);
    void Dispatch(Invoker invoke, void* arguments, OnThrow policy) const;

private:
    using List = std::vector<std::shared_ptr<Listener>>;
    friend class Runtime::Subscription;

    /// Takes one listener off and hands back the list that held it, for the caller to let go of once it holds no
    /// lock: what the listener captured may, as it dies, end another subscription.
    std::shared_ptr<const void> Release(SubscriptionId id);
    std::shared_ptr<const List> Snapshot() const;
    /// Gives back the list as it was before the edit.
    std::shared_ptr<const List> Edit(const std::function<void(List&)>& edit);

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _listeners;
    std::shared_ptr<EventLink> _link;
};

} // namespace Detail

class Subscriptions;
class CancellationToken;

/// One listener that `AddUntilRemoved` added, held by an object: destroying it, resetting it or assigning another to
/// it takes the listener off at that moment, exactly as removing it by hand did. The owner keeps it in a member
/// beside what the listener touches, and the compiler refuses a call that drops it. It may outlive its event, and it
/// may end on any thread.
class [[nodiscard(
    "the listener is removed as soon as its Subscription is destroyed: keep it in the owner")]] Subscription
{
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    /// Ends the listener held so far (after the new one was added, since that is made first), then takes `other`'s.
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    /// Takes the listener off now. A raise under way still calls it, as it calls every listener of its snapshot.
    void Reset() noexcept;
    /// Whether it still holds a listener; an event that has died has none left, but this does not know it.
    explicit operator bool() const { return _id != SubscriptionId::None; }

private:
    template <class... Args> friend class Event;
    Subscription(std::weak_ptr<Detail::EventLink> link, SubscriptionId id) : _link(std::move(link)), _id(id) {}

    std::weak_ptr<Detail::EventLink> _link;
    SubscriptionId _id = SubscriptionId::None;
};

/// An ordered, synchronous, thread-safe list of listeners.
///
/// A raise walks a snapshot: a listener removed meanwhile is still called, one added meanwhile is not, and the event
/// itself may be destroyed by a listener. Receivers are held weakly: one that is gone is skipped, and a shared one is
/// kept alive while it is being called. A listener may ignore the arguments by taking none.
///
/// Listening goes through a `Subscriptions` scope of the listener's owner, which ends it. Two kinds of listener say in
/// their call that they have none: `AddForEventLifetime`, for one that lives exactly as long as the event (an event
/// of the receiver's own, of an object that only the receiver holds, or of a one-shot operation that the receiver
/// started), and `AddUntilRemoved`, for one that its owner ends at a moment of its choosing through the `Subscription`
/// that it keeps, with a comment beside it that says why not a scope (an owner used from other threads, a listener
/// for one raise, an object handed back to its pool).
template <class... Args> class Event : public Detail::EventBase
{
public:
    template <class T, class Class, class Method>
    SubscriptionId AddForEventLifetime(T* receiver, Method Class::* method)
    {
        return AddMethod(receiver, method);
    }

    /// A callable that is skipped once `owner` is gone.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    SubscriptionId AddForEventLifetime(const Object* owner, Function function)
    {
        return AddOwnedBy(owner, std::move(function));
    }

    template <class Function> SubscriptionId AddForEventLifetime(Function function)
    {
        return AddOwnedBy(nullptr, std::move(function));
    }

    template <class T, class Class, class Method> Subscription AddUntilRemoved(T* receiver, Method Class::* method)
    {
        return Subscription(Link(), AddMethod(receiver, method));
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Subscription AddUntilRemoved(const Object* owner, Function function)
    {
        return Subscription(Link(), AddOwnedBy(owner, std::move(function)));
    }

    template <class Function> Subscription AddUntilRemoved(Function function)
    {
        return Subscription(Link(), AddOwnedBy(nullptr, std::move(function)));
    }

    /// Removes the last subscription of that receiver and method, if there is one.
    template <class Class, class Method> void Remove(const Object* receiver, Method Class::* method)
    {
        RemoveLast(receiver, Detail::KeyOf(method));
    }
    using EventBase::Remove;

    /// A listener's exception ends the raise and reaches the caller.
    void Raise(Args... args) const { RaiseWith(OnThrow::Propagate, args...); }
    /// A listener's exception is reported and the next listener is called.
    void RaiseGuarded(Args... args) const { RaiseWith(OnThrow::Report, args...); }
    /// Every listener is called; the first exception then reaches the caller.
    void RaiseToAll(Args... args) const { RaiseWith(OnThrow::FinishThenRethrow, args...); }

private:
    friend class Subscriptions;
    /// A token's registrations are its own pairs, `Register` and `Unregister`, over an event that it keeps inside.
    friend class CancellationToken;

    template <class T, class Class, class Method> SubscriptionId AddMethod(T* receiver, Method Class::* method)
    {
        auto call = [target = static_cast<Class*>(receiver), method](Args&... args) {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args&...>)
                static_cast<void>((target->*method)(args...));
            else
                static_cast<void>((target->*method)());
        };
        return Append(new Slot<decltype(call)>(call), receiver, Detail::KeyOf(method));
    }

    /// A callable that lives as long as `owner` does; the scope's period is such an owner.
    template <class Function> SubscriptionId AddOwnedBy(const Object* owner, Function function)
    {
        return Append(new Slot<Function>(std::move(function)), owner, {});
    }

    struct Callable : Detail::Listener
    {
        virtual void Call(Args&... args) = 0;
    };

    template <class Function> struct Slot final : Callable
    {
        explicit Slot(Function function) : Target(std::move(function)) {}

        void Call(Args&... args) override
        {
            if constexpr (std::is_invocable_v<Function&, Args&...>)
                static_cast<void>(Target(args...));
            else
                static_cast<void>(Target());
        }

        Function Target;
    };

    void RaiseWith(OnThrow policy, Args&... args) const
    {
        auto call = [&](Detail::Listener& listener) { static_cast<Callable&>(listener).Call(args...); };
        Dispatch([](Detail::Listener& listener, void* bound) { (*static_cast<decltype(call)*>(bound))(listener); },
                 &call, policy);
    }
};

} // namespace Runtime

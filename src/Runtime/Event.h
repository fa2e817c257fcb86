#pragma once

#include "Runtime/Exception.h"
#include "Runtime/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Runtime {

/// Names one subscription, for removing a listener that is not a method.
enum class SubscriptionId : std::uint64_t { None = 0 };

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
    void RemoveLast(const Object* receiver, const MethodKey& method);
    void Dispatch(Invoker invoke, void* arguments, OnThrow policy) const;

private:
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const List> Snapshot() const;
    void Edit(const std::function<void(List&)>& edit);

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _listeners;
};

} // namespace Detail

/// An ordered, synchronous, thread-safe list of listeners.
///
/// A raise walks a snapshot: a listener removed meanwhile is still called, one added meanwhile is not, and the event
/// itself may be destroyed by a listener. Receivers are held weakly: one that is gone is skipped, and a shared one is
/// kept alive while it is being called. A listener may ignore the arguments by taking none.
template <class... Args> class Event : public Detail::EventBase
{
public:
    template <class T, class Class, class Method> SubscriptionId Add(T* receiver, Method Class::* method)
    {
        auto call = [target = static_cast<Class*>(receiver), method](Args&... args) {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args&...>)
                static_cast<void>((target->*method)(args...));
            else
                static_cast<void>((target->*method)());
        };
        return Append(new Slot<decltype(call)>(call), receiver, Detail::KeyOf(method));
    }

    /// Adds a callable that lives as long as `owner` does.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    SubscriptionId Add(const Object* owner, Function function)
    {
        return Append(new Slot<Function>(std::move(function)), owner, {});
    }

    template <class Function> SubscriptionId Add(Function function) { return Add(nullptr, std::move(function)); }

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

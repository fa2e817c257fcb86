#pragma once

#include "Runtime/Event.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Runtime {

/// The subscriptions of one owner, ended together: by `Clear` (where the owner unloads its view or is disposed) or
/// when the owner, and this member with it, is destroyed. Nobody has to remember to remove a listener.
///
/// Every listener added here is held by its event on behalf of the scope's current period, as a receiver that the
/// event watches: ending the period makes them all read as gone, so they are never called again (not even later in
/// a raise that is under way) and each event drops them at its next change. The scope never touches an event after
/// adding to it, so events may die before the scope. A listener's own receiver is watched as well: one that is gone
/// is skipped, and a shared one is kept alive while it is being called. Main thread only, like the owners.
class Subscriptions
{
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    /// `receiver`'s method hears `event` until the scope ends. A method may ignore the arguments by taking none.
    template <class... Args, class T, class Class, class Method>
    void Add(Event<Args...>& event, T* receiver, Method Class::* method)
    {
        auto call = [target = static_cast<Class*>(receiver), lifetime = receiver->Watch(), method](Args&... args) {
            const auto pin = lifetime.lock();
            if (!pin)
                return;
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args&...>)
                static_cast<void>((target->*method)(args...));
            else
                static_cast<void>((target->*method)());
        };
        event.Add(Current(), std::move(call));
    }

    /// A callable that hears `event` until the scope ends, or until `owner` is gone.
    template <class... Args, class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(Event<Args...>& event, const Object* owner, Function function)
    {
        event.Add(Current(), [lifetime = owner->Watch(), function = std::move(function)](Args&... args) mutable {
            const auto pin = lifetime.lock();
            if (!pin)
                return;
            if constexpr (std::is_invocable_v<Function&, Args&...>)
                static_cast<void>(function(args...));
            else
                static_cast<void>(function());
        });
    }

    /// A callable that hears `event` until the scope ends.
    template <class... Args, class Function>
        requires(!std::convertible_to<Function, const Object*>)
    void Add(Event<Args...>& event, Function function)
    {
        event.Add(Current(), std::move(function));
    }

    /// Ends every subscription made so far; the scope can be filled again.
    void Clear() { _period.reset(); }
    /// Whether anything was added since the scope began or was last cleared.
    bool Empty() const { return !_period; }

private:
    /// Stands for the scope's present period in the events' lists; its end is what ends the subscriptions.
    struct Period final : Object
    {};

    const Object* Current()
    {
        if (!_period)
            _period = std::make_unique<Period>();
        return _period.get();
    }

    std::unique_ptr<Period> _period;
};

} // namespace Runtime

#pragma once

#include "Runtime/Event.h"

#include <concepts>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime {

/// The subscriptions of one owner, ended together: by `Clear` (where the owner unloads its view or is disposed) or
/// when the owner, and this member with it, is destroyed. Nobody has to remember to remove a listener.
///
/// Every listener added here is held by its event on behalf of the scope's current period, as a receiver that the
/// event watches: ending the period makes them all read as gone, so they are never called again (not even later in
/// a raise that is under way). It also lets go of what each callable captured at once (after a call under way has
/// returned), so that a shared pointer in a capture cannot keep its object, or the event itself, alive; each event
/// drops the emptied listener at its next change. The scope never touches an event after adding to it, so events may
/// die before the scope, and a callable dies with its event. A listener's own receiver is watched as well: one that
/// is gone is skipped, and a shared one is kept alive while it is being called. Main thread only, like the owners.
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
        event.AddOwnedBy(Current(), std::move(call));
    }

    /// A callable that hears `event` until the scope ends, or until `owner` is gone.
    template <class... Args, class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(Event<Args...>& event, const Object* owner, Function function)
    {
        Add(event, [lifetime = owner->Watch(), function = std::move(function)](Args&... args) mutable {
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
        auto kept = std::make_shared<Kept>(std::make_shared<Function>(std::move(function)));
        Current()->Keep(kept);
        event.AddOwnedBy(Current(), [kept = std::move(kept)](Args&... args) {
            const std::shared_ptr<void> target = kept->Pin();
            if (!target)
                return;
            auto& function = *static_cast<Function*>(target.get());
            if constexpr (std::is_invocable_v<Function&, Args&...>)
                static_cast<void>(function(args...));
            else
                static_cast<void>(function());
        });
    }

    /// Ends every subscription made so far; the scope can be filled again.
    void Clear() { _period.reset(); }
    /// Whether anything was added since the scope began or was last cleared.
    bool Empty() const { return !_period; }

private:
    /// A callable as its event holds it: the event owns this, the period may empty it.
    class Kept
    {
    public:
        explicit Kept(std::shared_ptr<void> target) : _target(std::move(target)) {}

        /// The callable, shared for the length of one call, so that a listener may end its own scope.
        std::shared_ptr<void> Pin()
        {
            const std::scoped_lock lock(_mutex);
            return _target;
        }

        void Release()
        {
            // Destroyed outside the lock: what the callable captured may reach its event as it dies.
            std::shared_ptr<void> ended;
            const std::scoped_lock lock(_mutex);
            ended = std::exchange(_target, nullptr);
        }

    private:
        std::mutex _mutex;
        std::shared_ptr<void> _target;
    };

    /// Stands for the scope's present period in the events' lists; its end is what ends the subscriptions.
    struct Period final : Object
    {
        ~Period() override
        {
            // Gone to every raise first, then emptied: a capture's destructor may raise or subscribe again.
            ExpireWatchers();
            for (const std::weak_ptr<Kept>& weak : _kept)
                if (const auto kept = weak.lock())
                    kept->Release();
        }

        void Keep(const std::shared_ptr<Kept>& kept)
        {
            // Those of events that are gone are dropped as the list grows, so a long period stays small.
            if (_kept.size() == _kept.capacity())
                std::erase_if(_kept, [](const std::weak_ptr<Kept>& weak) { return weak.expired(); });
            _kept.push_back(kept);
        }

    private:
        std::vector<std::weak_ptr<Kept>> _kept;
    };

    Period* Current()
    {
        if (!_period)
            _period = std::make_unique<Period>();
        return _period.get();
    }

    std::unique_ptr<Period> _period;
};

} // namespace Runtime

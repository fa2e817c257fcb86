#pragma once

#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"

#include <utility>

namespace Quadrel::Core {

/// An observable value. Its listeners hear a change before it is stored: while they run, `Value()` still gives the
/// old value and the argument the new one. Subscribing and setting belong to the main thread.
template <class T> class ReactiveProperty
{
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _property(std::move(value)) {}

    const T& Value() const { return _property; }

    /// Tells the listeners when the value differs, then stores it. A listener that throws leaves the old value.
    void SetValue(T value)
    {
        if (!(_property == value) && OnChanged.HasListeners())
            OnChanged.Raise(value);
        _property = std::move(value);
    }

    void SetWithoutNotify(T value) { _property = std::move(value); }

    /// The listener hears changes for as long as `scope` holds it; with `forceSync` it hears the current value at once.
    template <class Receiver, class Class, class Method>
    void Subscribe(Runtime::Subscriptions& scope, Receiver* receiver, Method Class::* method, bool forceSync = false)
    {
        scope.Add(OnChanged, receiver, method);
        if (forceSync)
            (static_cast<Class*>(receiver)->*method)(_property);
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Subscribe(Runtime::Subscriptions& scope, Function action, bool forceSync = false)
    {
        if (forceSync)
            action(_property);
        scope.Add(OnChanged, std::move(action));
    }

    Runtime::Event<const T&> OnChanged;

private:
    T _property{};
};

} // namespace Quadrel::Core

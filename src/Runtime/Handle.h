/*
 * Pairs a raw pointer with a `Lifetime` that tells whether the object still exists. Access goes
 * through `Lock`, which pins the object first; `->` and conversions between handle types build on
 * it.
 */
#pragma once

#include "Runtime/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Runtime {

namespace Detail {

[[noreturn]] void ThrowGone(const std::type_info& pointerType);

} // namespace Detail

/// A weak pointer to any `Object`. It tests false once the object is gone; `->` keeps a shared object alive for the
/// call and throws when there is none.
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    // A null object leaves the lifetime empty, so the handle tests false from the start.
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : _object(object), _lifetime(object ? static_cast<const Object*>(object)->Watch() : Lifetime())
    {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const std::shared_ptr<U>& object) : _object(object.get()), _lifetime(object)
    {}

    // Converts through a pinned pointer, because a cast to a virtual base reads the object; a
    // handle whose object is gone converts to an empty one.
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Lock())
    {}

    T* Get() const { return _lifetime.expired() ? nullptr : _object; }
    explicit operator bool() const { return !_lifetime.expired(); }
    void Reset() { *this = {}; }

    std::shared_ptr<T> Lock() const
    {
        const auto pin = _lifetime.lock();
        // The result shares ownership with the pin but points at `_object`, so the types of the
        // two may differ.
        return pin ? std::shared_ptr<T>(pin, _object) : nullptr;
    }

    std::shared_ptr<T> operator->() const
    {
        auto object = Lock();
        if (!object)
            Detail::ThrowGone(typeid(T*));
        // The temporary pointer lives until the end of the calling expression, and the object with
        // it.
        return object;
    }

    T& operator*() const { return *operator->(); }

    // Handles whose objects are gone compare equal to each other and to an empty one.
    friend bool operator==(const Handle& left, const Handle& right) { return left.Get() == right.Get(); }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

template <class T, class U> Handle<T> As(const Handle<U>& object)
{
    return As<T>(object.Lock());
}

} // namespace Runtime

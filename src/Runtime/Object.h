#pragma once

#include "Runtime/Namespace.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace Runtime {

/// The name of a type without its namespaces, and with them (joined by dots).
std::string TypeNameOf(const std::type_info& type);
std::string FullTypeNameOf(const std::type_info& type);

/// Expires with the object that it watches. Locking it keeps a shared object alive.
using Lifetime = std::weak_ptr<const void>;

/// The one polymorphic base. Interfaces derive from it virtually, so that whatever implements them can be watched by
/// events, handles and coroutines, whether it is shared (made by `New`) or owned by the scene or the stack.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Lifetime Watch() const;

    std::string TypeName() const;
    std::string FullTypeName() const;
    virtual std::string ToString() const;

protected:
    /// Makes an object that is not shared read as gone to its watchers before its destructor has run.
    void ExpireWatchers();

private:
    mutable std::shared_ptr<const void> _anchor;
    bool _expired = false;
};

namespace Detail {

/// Hands the object being built by `New` its shared owner before any derived constructor runs.
class Construction
{
public:
    explicit Construction(std::size_t size);
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();

    void* Memory() const { return _memory; }
    std::shared_ptr<Object> Finish();

    static void Adopt(Object* object);

private:
    void* _memory;
    std::size_t _size;
    Construction* _outer;
    std::shared_ptr<Object> _owner;
};

} // namespace Detail

/// Makes a shared object. Unlike with `std::make_shared`, its constructor may already subscribe to events, start
/// coroutines and call `Self`.
template <class T, class... Args> std::shared_ptr<T> New(Args&&... args)
{
    if constexpr (std::derived_from<T, Object>) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        Detail::Construction construction(sizeof(T));
        T* object = ::new (construction.Memory()) T(std::forward<Args>(args)...);
        return std::shared_ptr<T>(construction.Finish(), object);
    } else {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
}

/// Shares the ownership of a shared object; throws for any other.
template <class T> std::shared_ptr<T> Self(T* object)
{
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

/// The object as another of its types, or null when it is not one.
template <class T, class U> std::shared_ptr<T> As(const std::shared_ptr<U>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

/// Wraps a callable so that it does nothing once `owner` is gone, and keeps a shared owner alive while it runs.
template <class Function> auto Weak(const Object* owner, Function function)
{
    return [lifetime = owner->Watch(), function = std::move(function)]<class... Args>(Args&&... args) mutable -> void
               requires std::invocable<Function&, Args...>
    {
        if (const auto pin = lifetime.lock())
            function(std::forward<Args>(args)...);
    };
}

/// The same for a method of `owner`.
template <class T, class Class, class Result, class... Args> auto Weak(T* owner, Result (Class::*method)(Args...))
{
    return [lifetime = owner->Watch(), target = static_cast<Class*>(owner), method](Args... args) {
        if (const auto pin = lifetime.lock())
            static_cast<void>((target->*method)(std::forward<Args>(args)...));
    };
}

using Action = std::function<void()>;

} // namespace Runtime

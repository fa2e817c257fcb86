#pragma once

#include "Runtime/Format.h"

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace Corvane::Core {

template <class... TError> class ErrorInfo;

/// The untyped code of an error: a copy of a value of any type that has a text form, or nothing.
class ErrorCode
{
public:
    ErrorCode() = default;
    ErrorCode(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<std::decay_t<T>, ErrorCode> && !std::is_null_pointer_v<std::decay_t<T>> &&
                 !std::convertible_to<T, std::shared_ptr<const ErrorInfo<>>>)
    ErrorCode(T&& value)
    {
        using Stored = std::conditional_t<std::convertible_to<T, std::string_view>, std::string, std::decay_t<T>>;
        _value = std::make_shared<const Stored>(std::forward<T>(value));
        _type = &typeid(Stored);
        _render = [](const void* erased) { return ToText(*static_cast<const Stored*>(erased)); };
    }

    bool HasValue() const { return _value != nullptr; }
    explicit operator bool() const { return HasValue(); }

    template <class T> bool Is() const { return _type && *_type == typeid(T); }

    /// The code as a `T`, or null when it is none or of another type.
    template <class T> const T* Get() const { return Is<T>() ? static_cast<const T*>(_value.get()) : nullptr; }

    /// The code's own text (an enumerator's name, for instance); nothing for no code.
    std::string ToString() const { return _value ? _render(_value.get()) : std::string(); }

private:
    std::shared_ptr<const void> _value;
    const std::type_info* _type = nullptr;
    std::string (*_render)(const void*) = nullptr;
};

} // namespace Corvane::Core

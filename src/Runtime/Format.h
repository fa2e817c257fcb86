#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Exception.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

// Composite formats, read at run time because translations are formats: "{0}", "{1:N0}", "{{" and "}}".
// Number specifications: N, F, C, D and X with a precision, G, R, and pictures of 0, #, comma and point.

namespace Runtime {

/// How numbers are written: 1,234.5 in the first two, 1.234,5 in Turkish. Never the C locale.
enum class Culture { Invariant, English, Turkish };

namespace Detail {

std::string FormatNumber(std::int64_t value, std::string_view spec, Culture culture);
std::string FormatNumber(std::uint64_t value, std::string_view spec, Culture culture);
std::string FormatNumber(double value, std::string_view spec, Culture culture);
std::string FormatNumber(float value, std::string_view spec, Culture culture);

} // namespace Detail

/// The text form of a value. Nothing for an absent one, "True" or "False", an enumerator's name, an object's
/// `ToString()`, an exception's description.
template <class T> std::string ToText(const T& value, std::string_view spec = {}, Culture culture = Culture::Invariant)
{
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>)
        return {};
    else if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>)
        return value ? value : "";
    else if constexpr (std::convertible_to<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::signed_integral<T>)
        return Detail::FormatNumber(static_cast<std::int64_t>(value), spec, culture);
    else if constexpr (std::unsigned_integral<T>)
        return Detail::FormatNumber(static_cast<std::uint64_t>(value), spec, culture);
    else if constexpr (std::floating_point<T>)
        return Detail::FormatNumber(value, spec, culture);
    else if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (std::is_enum_v<T>)
        return ToText(ToUnderlying(value), spec, culture);
    else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>)
        return spec.empty() ? value.ToString() : value.ToString(spec);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (std::same_as<T, std::exception_ptr> || std::derived_from<T, std::exception>)
        return Describe(value);
    else if constexpr (requires { value.string(); })
        return value.string();
    else if constexpr (requires {
                           *value;
                           !value;
                       })
        return value ? ToText(*value, spec, culture) : "";
    else
        static_assert(sizeof(T) == 0, "This type has no text form: give it a ToString()");
}

/// One argument of a format, of any type that has a text form. It refers to the value and must not outlive it.
class FormatArg
{
public:
    template <class T>
    FormatArg(const T& value) :
        _value(&value), _render([](const void* erased, std::string_view spec, Culture culture) {
            return ToText(*static_cast<const T*>(erased), spec, culture);
        })
    {}

    std::string ToString(std::string_view spec = {}, Culture culture = Culture::Invariant) const
    {
        return _render(_value, spec, culture);
    }

private:
    const void* _value;
    std::string (*_render)(const void*, std::string_view, Culture);
};

using FormatArgs = std::span<const FormatArg>;

/// Throws `FormatException` for a stray brace or an index without an argument.
std::string FormatWith(Culture culture, std::string_view format, FormatArgs args);
/// Never throws for a bad format: it then gives the format as it stands, followed by the arguments.
std::string FormatLeniently(Culture culture, std::string_view format, FormatArgs args);

template <class... Args> std::string Format(Culture culture, std::string_view format, const Args&... args)
{
    return FormatWith(culture, format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

template <class... Args> std::string Format(std::string_view format, const Args&... args)
{
    return Format(Culture::Invariant, format, args...);
}

} // namespace Runtime

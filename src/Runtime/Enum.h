/*
 * Gives enumerations their names at run time, from a table that pairs the values with the text of
 * the macro's arguments. `QUADREL_ENUM` defines a `DescribeEnum` overload beside the enumeration,
 * and the templates find it by the argument's type. Values and names share one order, so an index
 * found in one serves for the other. Lookups are linear scans.
 */
#pragma once

#include "Runtime/Namespace.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Runtime {

/// Gives an enumeration its member names. Goes after the enumeration, at namespace scope, and lists any number of
/// members: `QUADREL_ENUM(Colour, Red, Blue)`.
#define QUADREL_ENUM(Type, ...)                                                                                        \
    [[maybe_unused]] inline const ::Runtime::Detail::EnumTable<Type>& DescribeEnum(Type)                               \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        static constexpr Type values[]{__VA_ARGS__};                                                                   \
        static constexpr ::Runtime::Detail::EnumTable<Type> table{values, #__VA_ARGS__};                               \
        return table;                                                                                                  \
    }

namespace Detail {

// Owns nothing: both views need storage that outlives the table, as the macro's static array and
// string literal do.
template <class E> struct EnumTable
{
    std::span<const E> Values;
    std::string_view Names; // separated by commas
};

std::string_view NameAt(std::string_view names, std::size_t index);
std::optional<std::size_t> IndexOfName(std::string_view names, std::string_view name, bool ignoreCase);

} // namespace Detail

// Holds when a `DescribeEnum` call compiles for the type, so using an enumeration without the
// macro fails at the constraint.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToUnderlying(E value)
{
    return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E> std::span<const E> EnumValues()
{
    // `E{}` only picks the overload; its value goes unused.
    return DescribeEnum(E{}).Values;
}

// Compares with the members listed in the macro, so a member left out of that list counts as
// undefined.
template <NamedEnum E> bool IsDefined(E value)
{
    for (const E member : EnumValues<E>())
        if (member == value)
            return true;
    return false;
}

/// The member's name, or its number when no member has that value.
template <NamedEnum E> std::string EnumName(E value)
{
    const auto& table = DescribeEnum(value);
    // Of two members with the same value, the one listed first gives the name.
    for (std::size_t index = 0; index < table.Values.size(); ++index)
        if (table.Values[index] == value)
            return std::string(Detail::NameAt(table.Names, index));
    return std::to_string(ToUnderlying(value));
}

// Matches names alone: the number that `EnumName` falls back to does not parse and gives an empty
// result.
template <NamedEnum E> std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false)
{
    const auto& table = DescribeEnum(E{});
    if (const auto index = Detail::IndexOfName(table.Names, name, ignoreCase))
        return table.Values[*index];
    return std::nullopt;
}

} // namespace Runtime

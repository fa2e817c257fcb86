#pragma once

#include "Runtime/Namespace.h"

#include <any>
#include <compare>
#include <functional>
#include <string>

namespace Corvane::Core {

/// The type with exactly one value: the success of a result that carries nothing. Every `Unit` equals every other.
struct Unit
{
    friend constexpr bool operator==(Unit, Unit) { return true; }
    friend constexpr std::strong_ordering operator<=>(Unit, Unit) { return std::strong_ordering::equal; }

    /// True exactly when `other` holds a `Unit`.
    bool Equals(const std::any& other) const { return other.type() == typeid(Unit); }
    /// 0 for a `Unit`, 1 for nothing; any other value is an argument error.
    int CompareTo(const std::any& other) const;

    std::string ToString() const { return "()"; }
};

} // namespace Corvane::Core

template <> struct std::hash<Corvane::Core::Unit>
{
    std::size_t operator()(Corvane::Core::Unit) const noexcept { return 0; }
};

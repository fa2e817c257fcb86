#pragma once

#include "Runtime/Format.h"

#include <functional>
#include <type_traits>
#include <variant>

namespace Corvane::Core {

/// Exactly one of two values, read only by matching: the side not held is never seen. Equal values on different
/// sides are not equal, even when both sides have one type.
template <class TLeft, class TRight> class Either
{
public:
    /// Holds the side that `value` makes, when only one side can take it.
    template <class U>
        requires(std::is_constructible_v<TLeft, U &&> && !std::is_constructible_v<TRight, U &&>)
    Either(U&& value) : _value(std::in_place_index<0>, std::forward<U>(value))
    {}
    template <class U>
        requires(std::is_constructible_v<TRight, U &&> && !std::is_constructible_v<TLeft, U &&>)
    Either(U&& value) : _value(std::in_place_index<1>, std::forward<U>(value))
    {}

    static Either Left(TLeft left) { return Either(std::in_place_index<0>, std::move(left)); }
    static Either Right(TRight right) { return Either(std::in_place_index<1>, std::move(right)); }

    /// Calls only the function of the side held and gives what it returns.
    template <class OnLeft, class OnRight> decltype(auto) Match(OnLeft&& onLeft, OnRight&& onRight) const
    {
        if (_value.index() == 0)
            return onLeft(std::get<0>(_value));
        return onRight(std::get<1>(_value));
    }

    friend bool operator==(const Either& left, const Either& right) { return left._value == right._value; }
    bool Equals(const Either& other) const { return *this == other; }

    /// The hash of the held value; the side is not mixed in.
    std::size_t Hash() const
    {
        return Match([](const TLeft& left) { return std::hash<TLeft>{}(left); },
                     [](const TRight& right) { return std::hash<TRight>{}(right); });
    }

    std::string ToString() const
    {
        return Match([](const TLeft& left) { return Runtime::Format("Either(Left({0}))", left); },
                     [](const TRight& right) { return Runtime::Format("Either(Right({0}))", right); });
    }

private:
    template <std::size_t Side, class V>
    Either(std::in_place_index_t<Side> side, V&& value) : _value(side, std::forward<V>(value))
    {}

    std::variant<TLeft, TRight> _value;
};

} // namespace Corvane::Core

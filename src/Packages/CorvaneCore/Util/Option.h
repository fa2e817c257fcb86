#pragma once

#include "Runtime/Format.h"

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

namespace Corvane::Core {

template <class T> class Option;

namespace Detail {

template <class T> bool IsAbsent(const T& value)
{
    if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else
        return false;
}

template <class T> std::size_t HashOf(const T& value)
{
    if constexpr (requires { std::hash<T>{}(value); })
        return std::hash<T>{}(value);
    else
        return 0;
}

} // namespace Detail

/// A value that may be missing, with its own presence flag, so that a missing value differs from a null one.
///
/// Unlike `std::optional`, equality and hashing look at the values only: `None()` equals `Some` of the default.
/// Reading an empty option gives the default of `T` and never fails.
template <class T> class Option
{
public:
    using ValueType = T;

    /// Compares and hashes options by their values alone, as `==` does.
    struct ValueEqualityComparer
    {
        bool operator()(const Option& x, const Option& y) const { return x._value == y._value; }
        std::size_t operator()(const Option& option) const { return option.Hash(); }
    };

    Option() = default;

    /// Set even when `value` is null.
    static Option Some(T value) { return Option(true, std::move(value)); }
    static Option None() { return Option(); }
    /// Empty for a null pointer or an empty optional, else set.
    static Option Create(T value) { return Detail::IsAbsent(value) ? None() : Some(std::move(value)); }

    bool IsSet() const { return _isSet; }
    bool IsEmpty() const { return !_isSet; }
    const T& Value() const { return _value; }
    const T& ValueOrDefault() const { return _value; }
    T ValueOrElse(T fallback) const { return _isSet ? _value : std::move(fallback); }

    template <class Mapper> auto Map(Mapper&& mapper) const
    {
        using U = std::decay_t<std::invoke_result_t<Mapper&, const T&>>;
        return _isSet ? Option<U>::Some(mapper(_value)) : Option<U>::None();
    }

    template <class Mapper> auto FlatMap(Mapper&& mapper) const
    {
        using Returned = std::decay_t<std::invoke_result_t<Mapper&, const T&>>;
        return _isSet ? mapper(_value) : Returned::None();
    }

    /// The entry of the dictionary under this option's value; empty for no dictionary, no value or no entry.
    template <class Dictionary> auto FlatLookup(const Dictionary* dictionary) const
    {
        using U = typename Dictionary::mapped_type;
        if (!dictionary || !_isSet)
            return Option<U>::None();
        const auto found = dictionary->find(_value);
        return found == dictionary->end() ? Option<U>::None() : Option<U>::Some(found->second);
    }

    template <class Predicate> bool Exists(Predicate&& predicate) const { return _isSet && predicate(_value); }

    template <class Predicate>
        requires std::is_invocable_r_v<bool, Predicate&, const T&>
    bool Contains(Predicate&& predicate) const
    {
        return Exists(predicate);
    }

    bool Contains(const T& expectedValue) const
        requires(!std::is_invocable_v<const T&, const T&>)
    {
        return _isSet && _value == expectedValue;
    }

    template <class Predicate> Option Filter(Predicate&& predicate) const { return Exists(predicate) ? *this : None(); }

    /// Yields the value once when set, nothing when empty.
    const T* begin() const { return &_value; }
    const T* end() const { return &_value + (_isSet ? 1 : 0); }

    static ValueEqualityComparer ValueComparer() { return {}; }

    /// By value only; whether either is set plays no part.
    friend bool operator==(const Option& left, const Option& right) { return left._value == right._value; }
    bool Equals(const Option& other) const { return *this == other; }
    std::size_t Hash() const { return Detail::HashOf(_value); }

    /// "None", or "Some(...)" around the value's text.
    std::string ToString() const { return _isSet ? Runtime::Format("Some({0})", _value) : std::string("None"); }

private:
    Option(bool isSet, T value) : _isSet(isSet), _value(std::move(value)) {}

    bool _isSet = false;
    T _value{};
};

/// The values of the set options, in order; a lazy view over `options`.
template <std::ranges::viewable_range Options> auto Flatten(Options&& options)
{
    return std::forward<Options>(options) | std::views::filter([](const auto& option) { return option.IsSet(); }) |
           std::views::transform([](const auto& option) { return option.Value(); });
}

/// The pairs whose option is set, with the option's value in its place; a lazy view over `data`.
template <std::ranges::viewable_range Pairs> auto FlattenValues(Pairs&& data)
{
    return std::forward<Pairs>(data) | std::views::filter([](const auto& pair) { return pair.second.IsSet(); }) |
           std::views::transform([](const auto& pair) { return std::pair(pair.first, pair.second.Value()); });
}

/// The first element, empty for no collection, an empty one, or a null first element.
template <std::ranges::input_range Collection> auto FirstOption(const Collection* collection)
{
    using T = std::ranges::range_value_t<Collection>;
    if (!collection)
        return Option<T>::None();
    const auto first = std::ranges::begin(*collection);
    return first == std::ranges::end(*collection) ? Option<T>::None() : Option<T>::Create(*first);
}

template <std::ranges::input_range Collection> auto FirstOption(const Collection& collection)
{
    return FirstOption(&collection);
}

} // namespace Corvane::Core

template <class T> struct std::hash<Corvane::Core::Option<T>>
{
    std::size_t operator()(const Corvane::Core::Option<T>& option) const noexcept { return option.Hash(); }
};

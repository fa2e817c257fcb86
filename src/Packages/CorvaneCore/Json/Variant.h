#pragma once

#include "Runtime/Namespace.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Core {

class Variant;
class VariantMap;
using VariantList = std::vector<Variant>;

/// An untyped value of the kit's generic object model: null, a boolean, a 64-bit integer, a double, a text, a
/// dictionary from texts to values or a list of values. Decoded JSON arrives as one, and the typed getters read it.
class Variant
{
public:
    enum class Kind { Null, Bool, Integer, Double, String, Dictionary, List };

    Variant() = default;
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();
    Variant(std::nullptr_t) {}
    Variant(bool value) : _value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Variant(T value)
    {
        if constexpr (std::unsigned_integral<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<std::uint64_t>(INT64_MAX)) {
                _value = static_cast<double>(value);
                return;
            }
        }
        _value = static_cast<std::int64_t>(value);
    }
    Variant(char value) : _value(std::string(1, value)) {}
    Variant(double value) : _value(value) {}
    Variant(float value) : _value(static_cast<double>(value)) {}
    Variant(std::string value) : _value(std::move(value)) {}
    Variant(std::string_view value) : _value(std::string(value)) {}
    Variant(const char* value) : _value(std::string(value)) {}
    Variant(VariantMap value);
    Variant(VariantList value);

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Double; }

    /// Null unless the value is of that kind.
    const bool* AsBool() const { return std::get_if<bool>(&_value); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&_value); }
    const double* AsDouble() const { return std::get_if<double>(&_value); }
    const std::string* AsString() const { return std::get_if<std::string>(&_value); }
    const VariantMap* AsDictionary() const;
    const VariantList* AsList() const;
    VariantMap* AsDictionary();
    VariantList* AsList();

    bool operator==(const Variant& other) const;

    /// The compact JSON text.
    std::string ToString() const;

private:
    // Containers are held by pointer so that the type can contain itself; copies are deep.
    template <class T> struct Boxed
    {
        Boxed(T value) : Value(std::make_unique<T>(std::move(value))) {}
        Boxed(const Boxed& other) : Value(std::make_unique<T>(*other.Value)) {}
        Boxed(Boxed&&) noexcept = default;
        Boxed& operator=(const Boxed& other)
        {
            Value = std::make_unique<T>(*other.Value);
            return *this;
        }
        Boxed& operator=(Boxed&&) noexcept = default;

        std::unique_ptr<T> Value;
    };

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Boxed<VariantMap>, Boxed<VariantList>> _value;
};

/// A dictionary from texts to values that keeps its keys in the order in which they were first added. Look-ups are
/// hashed once it holds more than a handful of keys.
class VariantMap
{
public:
    using value_type = std::pair<std::string, Variant>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = std::vector<value_type>::iterator;

    VariantMap() = default;
    VariantMap(std::initializer_list<value_type> entries);
    VariantMap(const VariantMap& other);
    VariantMap(VariantMap&&) noexcept = default;
    VariantMap& operator=(const VariantMap& other);
    VariantMap& operator=(VariantMap&&) noexcept = default;
    ~VariantMap();

    const Variant* Find(std::string_view key) const;
    Variant* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Adds the entry, or replaces the value where the key stands.
    Variant& Set(std::string key, Variant value);
    bool Remove(std::string_view key);
    Variant& operator[](std::string_view key);

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear();
    void reserve(std::size_t count) { _entries.reserve(count); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }

    /// The same keys with equal values, in any order.
    bool operator==(const VariantMap& other) const;

private:
    std::ptrdiff_t IndexOf(std::string_view key) const;
    void Index(std::size_t entry);
    void Rehash();

    std::vector<value_type> _entries;
    /// Open addressing over entry numbers plus one; empty while the map is small.
    std::vector<std::uint32_t> _buckets;
};

} // namespace Corvane::Core

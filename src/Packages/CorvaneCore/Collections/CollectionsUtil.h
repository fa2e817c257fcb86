#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneCore/Text/ConvertInvariant.h"
#include "Packages/CorvaneCore/Util/Option.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Core {

/// Tolerant typed reads from decoded JSON. Every getter takes a default that it gives for a missing key, a null and
/// a value that does not convert (by `ConvertInvariant`); the getters ending in `OrThrow` throw a descriptive
/// `Exception` instead, for callers to whom a missing field is an error.
struct CollectionsUtil
{
    static std::int64_t GetLong(const VariantMap& dict, std::string_view key, std::int64_t fallback);
    static int GetInt(const VariantMap& dict, std::string_view key, int fallback);
    static double GetDouble(const VariantMap& dict, std::string_view key, double fallback);
    static float GetFloat(const VariantMap& dict, std::string_view key, float fallback);
    static bool GetBool(const VariantMap& dict, std::string_view key, bool fallback);
    static std::optional<std::int64_t> GetNullableLong(const VariantMap& dict, std::string_view key,
                                                       std::optional<std::int64_t> fallback = std::nullopt);
    static std::optional<int> GetNullableInt(const VariantMap& dict, std::string_view key,
                                             std::optional<int> fallback = std::nullopt);
    static std::optional<bool> GetNullableBool(const VariantMap& dict, std::string_view key,
                                               std::optional<bool> fallback = std::nullopt);
    static Variant GetObject(const VariantMap& dict, std::string_view key, Variant fallback = {});
    /// The invariant text of any value that is present and not null.
    static std::string GetString(const VariantMap& dict, std::string_view key, std::string_view fallback = {});
    /// The same, absent for a missing key or a null.
    static std::optional<std::string> FindString(const VariantMap& dict, std::string_view key);

    /// The stored value when it is a `T`, with no conversion between kinds.
    template <class T> static T GetOrDefault(const VariantMap& dict, std::string_view key, T fallback)
    {
        const Variant* value = dict.Find(key);
        if (!value)
            return fallback;
        if constexpr (std::same_as<T, bool>)
            return value->AsBool() ? *value->AsBool() : fallback;
        else if constexpr (std::same_as<T, std::int64_t>)
            return value->AsInteger() ? *value->AsInteger() : fallback;
        else if constexpr (std::same_as<T, double>)
            return value->AsDouble() ? *value->AsDouble() : fallback;
        else if constexpr (std::same_as<T, std::string>)
            return value->AsString() ? *value->AsString() : fallback;
        else if constexpr (std::same_as<T, VariantMap>)
            return value->AsDictionary() ? *value->AsDictionary() : fallback;
        else
            return value->AsList() ? *value->AsList() : fallback;
    }

    /// Null when the entry is missing or no dictionary.
    static const VariantMap* GetDictionary(const VariantMap& dict, std::string_view key);
    static VariantMap GetDictionaryOrDefault(const VariantMap& dict, std::string_view key);
    /// Null when the entry is missing or no list.
    static const VariantList* GetList(const VariantMap& dict, std::string_view key);
    /// The items of the stored list that convert to `T`, in order; absent without a list.
    template <class T> static std::optional<std::vector<T>> GetList(const VariantMap& dict, std::string_view key)
    {
        return ListObjectToListT<T>(GetList(dict, key), false);
    }
    template <class T> static std::vector<T> GetListOrDefault(const VariantMap& dict, std::string_view key)
    {
        return GetList<T>(dict, key).value_or(std::vector<T>());
    }

    /// For dictionaries whose values already have the wanted type.
    template <class Map, class Value>
    static Value GetValueOrDefault(const Map& dict, const typename Map::key_type& key, Value fallback)
    {
        const auto found = dict.find(key);
        return found == dict.end() ? fallback : Value(found->second);
    }

    static const Variant& GetObjectOrThrow(const VariantMap& dict, std::string_view key);
    static std::int64_t GetLongOrThrow(const VariantMap& dict, std::string_view key);
    static int GetIntOrThrow(const VariantMap& dict, std::string_view key);
    static double GetDoubleOrThrow(const VariantMap& dict, std::string_view key);
    static float GetFloatOrThrow(const VariantMap& dict, std::string_view key);
    static bool GetBoolOrThrow(const VariantMap& dict, std::string_view key);
    static std::string GetStringOrThrow(const VariantMap& dict, std::string_view key);
    static const VariantMap& GetDictionaryOrThrow(const VariantMap& dict, std::string_view key);
    template <class T> static std::vector<T> GetListOrThrow(const VariantMap& dict, std::string_view key)
    {
        const Variant& value = GetObjectOrThrow(dict, key);
        if (!value.AsList())
            ThrowNotOfType(key, value, "Corvane.Core.VariantList");
        return *ListObjectToListT<T>(value.AsList(), true);
    }

    /// Converts one item of a list: `Variant` as it is; integers, booleans, doubles, floats and texts by
    /// `ConvertInvariant`. A failed conversion throws when `throwOnError` is set and otherwise answers false.
    template <class T> static bool ConvertValue(const Variant& value, bool throwOnError, T& result)
    {
        try {
            if constexpr (std::same_as<T, Variant>)
                result = value;
            else if constexpr (std::same_as<T, bool>)
                result = ConvertInvariant::ToBoolean(value);
            else if constexpr (std::same_as<T, int>)
                result = ConvertInvariant::ToInt32(value);
            else if constexpr (std::same_as<T, std::int64_t>)
                result = ConvertInvariant::ToInt64(value);
            else if constexpr (std::same_as<T, double>)
                result = ConvertInvariant::ToDouble(value);
            else if constexpr (std::same_as<T, float>)
                result = ConvertInvariant::ToSingle(value);
            else if constexpr (std::same_as<T, std::string>)
                result = ConvertInvariant::ToString(value);
            else if constexpr (std::same_as<T, VariantMap>) {
                if (!value.AsDictionary())
                    return false;
                result = *value.AsDictionary();
            } else {
                static_assert(std::same_as<T, VariantList>, "no conversion to this type");
                if (!value.AsList())
                    return false;
                result = *value.AsList();
            }
            return true;
        } catch (const Exception&) {
            if (throwOnError)
                throw;
            result = T();
            return false;
        }
    }

    /// The items that convert, in order; absent for no list.
    template <class T>
    static std::optional<std::vector<T>> ListObjectToListT(const VariantList* list, bool throwOnError)
    {
        if (!list)
            return std::nullopt;
        std::vector<T> converted;
        converted.reserve(list->size());
        for (const Variant& item : *list) {
            T value{};
            if (ConvertValue(item, throwOnError, value))
                converted.push_back(std::move(value));
        }
        return converted;
    }

    /// Calls `action` for every entry whose value is present and converts to `T`; the others are skipped.
    template <class T>
    static void SafeForEach(const VariantMap& dict, const std::function<void(const std::string&, const T&)>& action)
    {
        if (!action)
            return;
        for (const auto& [key, value] : dict) {
            T converted{};
            if (!value.IsNull() && ConvertValue(value, false, converted))
                action(key, converted);
        }
    }
    template <class T> static void SafeForEach(const VariantList& list, const std::function<void(const T&)>& action)
    {
        if (!action)
            return;
        for (const Variant& value : list) {
            T converted{};
            if (!value.IsNull() && ConvertValue(value, false, converted))
                action(converted);
        }
    }

    /// The same keys with equal values, in any order.
    static bool SameContents(const VariantMap& dict1, const VariantMap& dict2) { return dict1 == dict2; }
    /// A deep copy: nested dictionaries and lists are copied too.
    static VariantMap CloneDictionary(const VariantMap& dict) { return dict; }
    /// The smallest item by `comparison` (a strict "less"); the first of equal minima wins. Empty for no items.
    template <class Range, class Comparison> static auto MinNoLinq(const Range& source, Comparison comparison)
    {
        using Item = std::ranges::range_value_t<Range>;
        const auto smallest = std::ranges::min_element(source, comparison);
        return smallest == std::ranges::end(source) ? Option<Item>::None() : Option<Item>::Some(*smallest);
    }

    /// "{ a = 1, b = null }": texts unquoted, containers nested the same way.
    static std::string GetContentsAsString(const VariantMap& dict);
    static void GetContentsAsString(const VariantMap& dict, std::string& builder);
    /// "[ 1, x ]"
    static std::string GetCollectionAsString(const VariantList& list);
    static void GetCollectionAsString(const VariantList& list, std::string& builder);

private:
    [[noreturn]] static void ThrowNotOfType(std::string_view key, const Variant& value, std::string_view type);
};

} // namespace Corvane::Core

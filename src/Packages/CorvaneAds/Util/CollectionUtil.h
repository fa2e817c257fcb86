#pragma once

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Runtime/Enum.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Ads {

/// Typed reads of the ads package's generic JSON values. The kit's tolerant readers, plus the typed look-ups that
/// never convert: a bad, missing or unconvertible value always gives the caller's default.
struct CollectionUtil : Core::CollectionsUtil
{
    using Core::CollectionsUtil::GetOrDefault;

    /// Decoded JSON holds whole numbers as 64 bits and fractions as doubles, so asking for a narrower kind without
    /// conversion always gives the default.
    template <class T>
        requires std::same_as<T, int> || std::same_as<T, float>
    static T GetOrDefault(const Core::VariantMap&, std::string_view, T fallback)
    {
        return fallback;
    }

    static std::optional<int> GetOptInt(const Core::VariantMap& dict, std::string_view key,
                                        std::optional<int> fallback = std::nullopt)
    {
        return GetNullableInt(dict, key, fallback);
    }
    static std::optional<std::int64_t> GetOptLong(const Core::VariantMap& dict, std::string_view key,
                                                  std::optional<std::int64_t> fallback = std::nullopt)
    {
        return GetNullableLong(dict, key, fallback);
    }
};

} // namespace Corvane::Ads

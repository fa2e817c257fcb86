#pragma once

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Runtime/Enum.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace Corvane::Ads {

/// Enumeration names as they travel in native messages and configuration.
struct EnumUtil
{
    /// The member named by the text, ignoring case, or the member with the number that the text spells; the default
    /// for an empty text or one that names no member.
    template <NamedEnum T> static T ToEnum(std::optional<std::string_view> text, T fallback)
    {
        if (!text || text->empty())
            return fallback;
        if (const auto named = ParseEnum<T>(*text, true))
            return *named;
        long long number = 0;
        const char* first = text->data();
        const char* last = first + text->size();
        const auto [end, error] = std::from_chars(first, last, number);
        if (error != std::errc() || end != last)
            return fallback;
        for (const T member : EnumValues<T>())
            if (static_cast<long long>(ToUnderlying(member)) == number)
                return member;
        return fallback;
    }
};

} // namespace Corvane::Ads

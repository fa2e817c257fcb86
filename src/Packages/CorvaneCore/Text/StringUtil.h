#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// Number texts that cross the network, read and written with the invariant culture whatever the device's
/// language.
struct StringUtil
{
    /// Empty for null.
    static std::string ToStringInvariant(const Variant& value);
    template <class T> static std::string ToStringInvariant(const T& value, std::string_view format)
    {
        return ToText(value, format, Culture::Invariant);
    }

    /// Integers take white space around them and a leading sign. False, with `result` 0, when the text does not
    /// parse or does not fit.
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    static bool TryParseInvariant(std::string_view text, Integer& result)
    {
        const auto wide = Runtime::ParseInt64(text);
        if constexpr (std::same_as<Integer, std::uint64_t>) {
            if (!wide) {
                result = 0;
                const std::string trimmed = Trim(text);
                std::string_view digits = trimmed;
                if (digits.starts_with('+'))
                    digits.remove_prefix(1);
                const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
                const bool parsed = !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
                if (!parsed)
                    result = 0;
                return parsed;
            }
        }
        if (!wide || std::cmp_less(*wide, std::numeric_limits<Integer>::min()) ||
            std::cmp_greater(*wide, std::numeric_limits<Integer>::max())) {
            result = 0;
            return false;
        }
        result = static_cast<Integer>(*wide);
        return true;
    }
    /// Doubles also take "." decimals, "," group separators in the whole part, an exponent, "Infinity" and "NaN".
    static bool TryParseInvariant(std::string_view text, double& result);
    static bool TryParseInvariant(std::string_view text, float& result);

    static int ParseInt(std::string_view text, int defaultValue);
    /// "True" or "False" in any letter case.
    static bool ParseBool(std::string_view text, bool defaultValue);
    /// Every number style: signs in front or behind, parentheses for negatives and the currency sign as well.
    static float ParseFloat(std::string_view text, float defaultValue);
};

} // namespace Corvane::Core

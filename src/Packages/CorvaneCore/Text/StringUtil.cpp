/*
 * Reads numbers and booleans from texts by fixed rules, whatever the device's locale. The
 * floating-point parsers all end in ParseFloating, which checks the syntax by hand, copies the
 * accepted characters into a plain text and leaves the conversion to std::from_chars. ParseFloat
 * first peels off the notations that ParseFloating does not know, then applies their sign to the
 * result. The Try methods report failure, while the Parse methods fall back on the caller's
 * default.
 */
#include "Packages/CorvaneCore/Text/StringUtil.h"

#include "Packages/CorvaneCore/Text/ConvertInvariant.h"

namespace Corvane::Core {

namespace {

/// Sign, whole digits with optional group separators, fraction and exponent; at least one digit.
std::optional<double> ParseFloating(std::string_view text)
{
    const std::string trimmed = Trim(text);
    std::string_view rest = trimmed;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoreCase(rest, "Infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Unlike "Infinity", "NaN" takes no sign. A plus is already cut from rest by now, so it has to
    // be looked up in trimmed.
    if (EqualsIgnoreCase(rest, "NaN") && !negative && trimmed.front() != '+')
        return std::numeric_limits<double>::quiet_NaN();

    // std::from_chars accepts a leading minus but no leading plus, so only the minus is copied:
    // "+1,234.5" becomes "1234.5". Commas are dropped wherever they stand in the whole part.
    std::string plain = negative ? "-" : "";
    std::size_t index = 0;
    bool digits = false;
    for (; index < rest.size() && ((rest[index] >= '0' && rest[index] <= '9') || rest[index] == ','); ++index) {
        if (rest[index] != ',') {
            plain += rest[index];
            digits = true;
        }
    }
    if (index < rest.size() && rest[index] == '.') {
        plain += rest[index++];
        for (; index < rest.size() && rest[index] >= '0' && rest[index] <= '9'; ++index) {
            plain += rest[index];
            digits = true;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "," do not.
    if (!digits)
        return std::nullopt;
    if (index < rest.size() && (rest[index] == 'e' || rest[index] == 'E')) {
        plain += rest[index++];
        if (index < rest.size() && (rest[index] == '+' || rest[index] == '-'))
            plain += rest[index++];
        const std::size_t exponentDigits = index;
        for (; index < rest.size() && rest[index] >= '0' && rest[index] <= '9'; ++index)
            plain += rest[index];
        if (index == exponentDigits)
            return std::nullopt;
    }
    if (index != rest.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size())
        return std::nullopt;
    // std::from_chars leaves value untouched when out of range, so the result is chosen here:
    // "1e-400" gives 0 and "-1e400" negative infinity.
    if (error == std::errc::result_out_of_range) {
        const bool tiny = plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -value : value;
    }
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string StringUtil::ToStringInvariant(const Variant& value)
{
    return ConvertInvariant::ToString(value);
}

bool StringUtil::TryParseInvariant(std::string_view text, double& result)
{
    const auto value = ParseFloating(text);
    result = value.value_or(0);
    return value.has_value();
}

bool StringUtil::TryParseInvariant(std::string_view text, float& result)
{
    double wide = 0;
    const bool parsed = TryParseInvariant(text, wide);
    result = static_cast<float>(wide);
    return parsed;
}

int StringUtil::ParseInt(std::string_view text, int defaultValue)
{
    // A number beyond the range of int also gives the default, as "3000000000" does with a 32-bit
    // int.
    int value = 0;
    return TryParseInvariant(text, value) ? value : defaultValue;
}

bool StringUtil::ParseBool(std::string_view text, bool defaultValue)
{
    const std::string trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, "True"))
        return true;
    if (EqualsIgnoreCase(trimmed, "False"))
        return false;
    return defaultValue;
}

float StringUtil::ParseFloat(std::string_view text, float defaultValue)
{
    // The invariant culture's currency sign is U+00A4.
    std::string number = Trim(Replace(text, "\xC2\xA4", ""));
    bool negative = false;
    if (number.size() >= 2 && number.front() == '(' && number.back() == ')') {
        negative = true;
        number = Trim(std::string_view(number).substr(1, number.size() - 2));
    }
    // ParseFloating knows signs only in front, so one behind is taken off here: "5-" gives -5. A
    // second sign, as in "-5-" or "(-5)", gives the default.
    if (!number.empty() && (number.back() == '-' || number.back() == '+')) {
        if (number.front() == '-' || number.front() == '+')
            return defaultValue;
        negative = negative != (number.back() == '-');
        number.pop_back();
    } else if (negative && !number.empty() && (number.front() == '-' || number.front() == '+')) {
        return defaultValue;
    }
    const auto value = ParseFloating(number);
    if (!value)
        return defaultValue;
    return static_cast<float>(negative ? -*value : *value);
}

} // namespace Corvane::Core

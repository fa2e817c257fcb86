/*
 * Converts prices between text, double and a signed count of millionths. Parsing and formatting
 * work on integers alone, so no binary rounding enters there; only FromDouble has to round. Both
 * formatters split an unsigned magnitude into whole and fractional parts and add the sign last or
 * first as their form needs.
 */
#include "Packages/CorvanePayments/Model/Decimal.h"

#include <cmath>
#include <limits>

namespace Corvane::Payments::IAP {

namespace {

// Inserts from the right so that earlier positions stay valid: "1234567" becomes "1234,567" at 4,
// then "1,234,567" at 1. The index is signed because short input starts at zero or below, which
// skips the loop.
std::string GroupThousands(std::string digits)
{
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

} // namespace

Decimal Decimal::FromDouble(double value)
{
    // Rounding matters since 4.99 has no exact double; cutting could lose a millionth from
    // 4990000.
    const double scaled = std::round(value * Scale);
    // Casting a NaN, an infinity or a value beyond 64 bits would be undefined, so these become
    // zero. The bound lies just under the largest int64, about 9.22e18.
    if (!std::isfinite(scaled) || std::abs(scaled) >= 9.2e18)
        return Decimal();
    return Decimal(static_cast<std::int64_t>(scaled));
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10 / Scale;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    std::int64_t fractionScale = Scale;
    bool anyDigit = false;
    bool inFraction = false;
    for (const char c : text) {
        // Separators are skipped without checking the group size, so "1,234" and "12,34" both give
        // 1234. After the point, a comma or a second point fails the digit test below.
        if (c == ',' && !inFraction)
            continue;
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        if (!inFraction) {
            if (whole > limit)
                return std::nullopt;
            whole = whole * 10 + (c - '0');
        } else if (fractionScale > 1) {
            // Each digit is worth a tenth of the one before: ".25" adds 200000, then 50000. Once
            // the scale is 1, further digits are still checked but add nothing.
            fractionScale /= 10;
            fraction += (c - '0') * fractionScale;
        }
    }
    // Refuses text such as "", "-" or "."; "5." and ".5" both pass.
    if (!anyDigit)
        return std::nullopt;
    const std::int64_t micros = whole * Scale + fraction;
    return Decimal(negative ? -micros : micros);
}

std::string Decimal::ToString() const
{
    // Negating in unsigned arithmetic also works for the lowest int64, whose positive counterpart
    // does not fit the signed type.
    const std::uint64_t magnitude =
        _micros < 0 ? 0 - static_cast<std::uint64_t>(_micros) : static_cast<std::uint64_t>(_micros);
    std::string text = (_micros < 0 ? "-" : "") + std::to_string(magnitude / Scale);
    // Adding Scale and cutting the leading 1 keeps the inner zeros: 4.05 leaves 50000, which
    // becomes "1050000", then "050000", and "05" after trimming.
    std::string fraction = std::to_string(magnitude % Scale + Scale).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

std::string Decimal::ToCurrencyText() const
{
    const std::uint64_t magnitude =
        _micros < 0 ? 0 - static_cast<std::uint64_t>(_micros) : static_cast<std::uint64_t>(_micros);
    // Two decimals, halves rounded away from zero as the currency format does.
    const std::uint64_t cents = (magnitude + Scale / 200) / (Scale / 100);
    // For -1234.5 the cents are 123450, giving "$1,234.50" here and brackets below. Adding 100
    // before cutting keeps two digits, so 5 cents read "05".
    const std::string text =
        "$" + GroupThousands(std::to_string(cents / 100)) + "." + std::to_string(cents % 100 + 100).substr(1);
    return _micros < 0 ? "(" + text + ")" : text;
}

} // namespace Corvane::Payments::IAP

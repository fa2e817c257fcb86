/*
 * Formats integers and floating-point values as text by a spec and a culture. Both kinds are first
 * reduced to a `Decimal`, which is rounded digit by digit and then written out by `Render` as a
 * `Layout` directs. That layout comes from a standard letter such as N2 or, when the spec is none,
 * from a picture such as #,##0.00. NaN, infinities, hexadecimal and integers with an empty spec
 * leave before that path.
 */
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Runtime::Detail {
namespace {

constexpr int MaxPrecision = 99;

/// A number as its decimal digits, so that rounding is done on what a reader sees and not on the binary value.
struct Decimal
{
    bool Negative = false;
    std::string Digits; // no leading or trailing zeros; empty for zero
    // Negative for small numbers and larger than the digit count for round ones: 0.00123 is "123"
    // with -2, and 1200 is "12" with 4.
    int Point = 0;      // how many of them stand before the point

    /// Keeps `count` significant digits, rounding half away from zero.
    void Round(int count)
    {
        if (count >= std::ssize(Digits))
            return;
        // The first dropped digit alone decides: 2.675 to three digits is "2675" cut before the 5,
        // so it gives 2.68. A negative count means that the number lies wholly below the last
        // place kept, and it becomes zero.
        const bool up = count >= 0 && Digits[static_cast<std::size_t>(count)] >= '5';
        // When rounding up, trailing nines would only carry, so they are cut and the digit before
        // them can grow without overflow: 1996 to three digits goes from "199" to "1" to "2", and
        // with the point still at 4 reads 2000.
        Digits = TrimEnd(Digits.substr(0, static_cast<std::size_t>(std::max(count, 0))), up ? "9" : "0");
        if (up && Digits.empty()) {
            // Nothing but nines was kept, or nothing at all, so the carry makes a new leading
            // digit: 996 to two digits becomes "1" with the point at 4, which is 1000.
            Digits = "1";
            ++Point;
        } else if (up) {
            ++Digits.back();
        }
    }

    char At(int index) const
    {
        // Positions on either side of the stored digits read as zero, which supplies both leading
        // and trailing padding.
        return index >= 0 && index < std::ssize(Digits) ? Digits[static_cast<std::size_t>(index)] : '0';
    }
};

struct Layout
{
    // The fewest whole digits to write. With 0, one half comes out as ".5".
    int WholeDigits = 1;
    int FewestDecimals = 0;
    int MostDecimals = 0;
    bool Grouped = false;
    std::string Prefix;
    std::string Suffix;
};

std::string Render(Decimal number, const Layout& layout, Culture culture)
{
    const bool turkish = culture == Culture::Turkish;
    // Rounding comes before the sign is chosen, so that -0.001 with two decimals reads 0.00 and
    // not -0.00.
    number.Round(number.Point + layout.MostDecimals);
    const bool zero = number.Digits.empty();

    std::string text = (number.Negative && !zero ? "-" : "") + layout.Prefix;
    // `place` counts down to the units, so a separator follows places 4, 7 and so on: 1234567
    // gives 1,234,567. The point of a zero carries no meaning and is ignored.
    for (int place = std::max(zero ? 0 : number.Point, layout.WholeDigits); place > 0; --place) {
        text += number.At(number.Point - place);
        if (layout.Grouped && place > 1 && place % 3 == 1)
            text += turkish ? '.' : ',';
    }
    // Negative when the number ends in whole zeros, as 2 - 4 for 1200; the maximum below then
    // leaves just the required decimals.
    const int significant = zero ? 0 : static_cast<int>(number.Digits.size()) - number.Point;
    const int decimals = std::max(layout.FewestDecimals, significant);
    if (decimals > 0)
        text += turkish ? ',' : '.';
    for (int place = 0; place < decimals; ++place)
        text += number.At(number.Point + place);
    return text + layout.Suffix;
}

std::string RenderGeneral(Decimal number, int largestPoint, Culture culture)
{
    Layout layout{.MostDecimals = MaxPrecision};
    // 0.0001 has its point at -3 and is still written out; 0.00001 has -4 and becomes 1E-05.
    if (!number.Digits.empty() && (number.Point > largestPoint || number.Point < -3)) {
        // Moves the point behind the first digit and keeps the distance as the exponent.
        const int exponent = std::exchange(number.Point, 1) - 1;
        layout.Suffix = (exponent < 0 ? "E-" : "E+") + PadLeft(std::to_string(std::abs(exponent)), 2, '0');
    }
    return Render(number, layout, culture);
}

Layout LayoutOfPicture(std::string_view picture)
{
    // In "$#,##0.00 each" the picture proper runs from the first # to the last 0; the text on
    // either side is copied as prefix and suffix.
    const std::size_t first = picture.find_first_of("0#.");
    if (first == std::string_view::npos)
        throw FormatException("Unknown number format: " + std::string(picture));
    const std::size_t end = picture.find_last_of("0#.") + 1;
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    // Without a point `whole` is the entire body, and the minimum keeps the start from passing its
    // end, where `substr` would throw.
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.WholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .FewestDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .MostDecimals = static_cast<int>(fraction.size()),
            .Grouped = Contains(whole, ','),
            .Prefix = std::string(picture.substr(0, first)),
            .Suffix = std::string(picture.substr(end))};
}

/// A letter with an optional precision. Anything else is a picture and has no letter.
struct Standard
{
    explicit Standard(std::string_view spec)
    {
        if (spec.empty())
            return;
        Precision = ParseInt32(spec.substr(1));
        // An empty optional compares less than 0, so a longer spec whose tail is not a number is
        // no standard one and is read as a picture.
        const bool valid = spec.size() == 1 || (Precision >= 0 && Precision <= MaxPrecision);
        Letter = valid ? ToUpper(spec).front() : '\0';
    }

    char Letter = 'G';
    std::optional<int> Precision;
};

std::string Render(Decimal number, std::string_view spec, int largestPoint, Culture culture)
{
    const Standard standard(spec);
    const int decimals = standard.Precision.value_or(2);
    Layout fixed{.FewestDecimals = decimals, .MostDecimals = decimals, .Grouped = standard.Letter != 'F'};
    switch (standard.Letter) {
    // The symbol is a prefix, and `Render` puts the minus before it: -$5.00.
    case 'C': fixed.Prefix = culture == Culture::Turkish ? "₺" : "$"; [[fallthrough]];
    case 'F':
    case 'N': return Render(number, fixed, culture);
    case 'D': return Render(number, {.WholeDigits = standard.Precision.value_or(1)}, culture);
    case 'R':
    case 'G':
        number.Round(standard.Precision.value_or(MaxPrecision));
        // A precision also sets where exponents begin: 1234.5 in G3 is rounded to "123" with its
        // point at 4, beyond 3, and reads 1.23E+03.
        return RenderGeneral(number, standard.Precision.value_or(largestPoint), culture);
    default: return Render(number, LayoutOfPicture(spec), culture);
    }
}

template <class Integer> std::string FormatInteger(Integer value, std::string_view spec, Culture culture)
{
    if (spec.empty())
        return std::to_string(value);
    if (const Standard standard(spec); standard.Letter == 'X') {
        char buffer[16];
        // A negative value is written as its 64-bit two's complement, so the 16 characters are
        // just enough.
        const auto end = std::to_chars(std::begin(buffer), std::end(buffer), static_cast<std::uint64_t>(value), 16).ptr;
        const std::string hex = PadLeft({buffer, end}, static_cast<std::size_t>(standard.Precision.value_or(0)), '0');
        return spec.front() == 'X' ? ToUpper(hex) : hex;
    }
    // Dropping the sign from the text avoids negating the lowest integer, which has no positive
    // counterpart. The point is counted before trailing zeros go: 1200 gives "12" and 4.
    const std::string digits = TrimStart(std::to_string(value), "-0");
    return Render({std::cmp_less(value, 0), TrimEnd(digits, "0"), static_cast<int>(digits.size())}, spec, MaxPrecision,
                  culture);
}

template <class Real> std::string FormatReal(Real value, std::string_view spec, int largestPoint, Culture culture)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    // The shortest digits that read back as the same value, unless a number of digits is asked for.
    char buffer[MaxPrecision + 16];
    const Standard standard(spec);
    // With a precision the digits come from the exact binary value, so 0.1 in G17 reads
    // 0.10000000000000001.
    const auto written = standard.Letter == 'G' && standard.Precision > 0
                             ? std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific,
                                             *standard.Precision - 1)
                             : std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific);
    const std::vector<std::string> halves = Split(std::string_view(buffer, written.ptr), 'e');
    // Scientific form has one digit before the point, hence the 1 added: 1.23e-03 gives "123" and
    // -2.
    return Render({value < 0, TrimEnd(Replace(halves[0], ".", ""), "0"), *ParseInt32(halves[1]) + 1}, spec,
                  largestPoint, culture);
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view spec, Culture culture)
{
    return FormatInteger(value, spec, culture);
}

std::string FormatNumber(std::uint64_t value, std::string_view spec, Culture culture)
{
    return FormatInteger(value, spec, culture);
}

std::string FormatNumber(double value, std::string_view spec, Culture culture)
{
    // Beyond 15 whole digits the general form takes an exponent: 1e15 has 16 and reads 1E+15.
    return FormatReal(value, spec, 15, culture);
}

std::string FormatNumber(float value, std::string_view spec, Culture culture)
{
    return FormatReal(value, spec, 7, culture);
}

} // namespace Runtime::Detail

/*
 * Handles UTF-8 text bytewise for case, trimming, splitting and numbers, and by code point for
 * counting and cutting. Case mapping changes ASCII letters only, so the bytes of longer sequences
 * pass through untouched. Counting and cutting step through the text with the same decoder, which
 * uses up at least one byte per call and so comes to an end on malformed input too.
 */
#include "Runtime/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Runtime {
namespace {

constexpr char32_t Replacement = 0xFFFD;

char LowerOf(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char UpperOf(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool IsScalarValue(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

template <class Number> std::optional<Number> Parse(std::string_view text)
{
    const std::string trimmed = Trim(text);
    // from_chars takes a minus but no plus, so a plus is skipped here; "+-5" keeps its plus and is
    // refused.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(WhiteSpace) == std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, LowerOf, LowerOf);
}

std::string Trim(std::string_view text, std::string_view characters)
{
    // If the text holds nothing but these characters, npos + 1 wraps to 0 and the result is empty.
    return TrimStart(text.substr(0, text.find_last_not_of(characters) + 1), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerOf);
    return lower;
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperOf);
    return upper;
}

std::string PadLeft(std::string_view text, std::size_t width, char fill)
{
    // The width counts bytes. Width 5 and "42" give three fills; the min keeps the subtraction
    // from wrapping when the text is longer.
    return std::string(width - std::min(width, text.size()), fill).append(text);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` leaves the text as it is, since Split then returns it whole.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty)
{
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 forever, so it counts as not found. At a comma,
        // "a,,b" gives "a", "" and "b", or just "a" and "b" with Drop.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        if (const std::string_view part = text.substr(0, end); !part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty)
{
    return Split(text, std::string_view(&separator, 1), empty);
}

std::optional<int> ParseInt32(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const std::string_view sequence = text.substr(0, length);
    // Just the lead byte goes for now, so that after a malformed sequence reading starts again at
    // the byte behind it.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || sequence.size() < length)
        return Replacement;

    // For E2 82 AC the length is 3 and the mask 0x0F, which leaves 2; two steps of six bits then
    // give 0x82 and 0x20AC.
    char32_t codePoint = lead & (0xFFu >> (length + 1));
    for (const char next : sequence.substr(1)) {
        if ((next & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // Refuses a longer form than needed: C0 80 decodes to 0, below the 0x80 at which two bytes
    // begin.
    if (codePoint < smallest[length] || !IsScalarValue(codePoint))
        return Replacement;
    text.remove_prefix(length - 1);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    constexpr unsigned leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!IsScalarValue(codePoint))
        codePoint = Replacement;
    // 0x20AC reaches two of the three limits, so two bytes follow: the lead is 0xE0 | 2 = 0xE2,
    // then come 0x82 and 0xAC.
    int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(leads[following] | codePoint >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::size_t CountCodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        TakeCodePoint(text);
    return count;
}

std::string FirstCodePoints(std::string_view text, std::size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeCodePoint(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

} // namespace Runtime

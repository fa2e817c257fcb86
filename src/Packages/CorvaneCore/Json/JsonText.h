#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The pieces of JSON text that the lenient converter, the reader and the writer share.

namespace Corvane::Core::JsonText {

/// The value of a hexadecimal digit of either case, or -1.
int HexValue(char c);

/// The code unit of four hexadecimal digits of either case at the front of `text`.
std::optional<char32_t> ParseHex4(std::string_view text);

constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr char32_t CombineSurrogates(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

/// A lone surrogate is written as U+FFFD.
void AppendUtf8(std::string& text, char32_t codePoint);

/// Digits with an optional sign, fraction and exponent, correctly rounded. Overflow gives an infinity and
/// underflow zero.
std::optional<double> ParseDouble(std::string_view text);

void AppendInteger(std::string& out, std::int64_t value);
/// The shortest text that reads back as the same value; null for a value that JSON cannot hold.
void AppendDouble(std::string& out, double value);

/// A quoted string with everything outside printable ASCII escaped as UTF-16 units ("\u00e4").
void AppendAsciiString(std::string& out, std::string_view text);
/// A quoted string with only control characters escaped ("\u001F"); other characters stay as they are.
void AppendRawString(std::string& out, std::string_view text);

} // namespace Corvane::Core::JsonText

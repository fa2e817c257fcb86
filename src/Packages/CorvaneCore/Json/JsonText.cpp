#include "Packages/CorvaneCore/Json/JsonText.h"

#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Corvane::Core::JsonText {

namespace {

void AppendEscapedUnit(std::string& out, char32_t unit, const char* digits)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xF];
}

/// The escapes both writers share; false for any other character.
bool AppendShortEscape(std::string& out, char c)
{
    switch (c) {
    case '"': out += "\\\""; return true;
    case '\\': out += "\\\\"; return true;
    case '\b': out += "\\b"; return true;
    case '\t': out += "\\t"; return true;
    case '\n': out += "\\n"; return true;
    case '\f': out += "\\f"; return true;
    case '\r': out += "\\r"; return true;
    default: return false;
    }
}

constexpr const char* LowerDigits = "0123456789abcdef";
constexpr const char* UpperDigits = "0123456789ABCDEF";

} // namespace

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<char32_t> ParseHex4(std::string_view text)
{
    if (text.size() < 4)
        return std::nullopt;
    char32_t unit = 0;
    for (int index = 0; index < 4; ++index) {
        const int digit = HexValue(text[static_cast<std::size_t>(index)]);
        if (digit < 0)
            return std::nullopt;
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    if (IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint))
        codePoint = 0xFFFD;
    Runtime::AppendCodePoint(text, codePoint);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc())
        return value;

    // Out of range: decide between an infinity and zero by the decimal magnitude of the text.
    const bool negative = *begin == '-';
    const std::size_t exponentAt = text.find_first_of("eE");
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = text.substr(exponentAt + 1);
        const bool negativeExponent = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        for (const char c : digits)
            exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
        if (negativeExponent)
            exponent = -exponent;
    }
    const std::string_view mantissa = text.substr(0, exponentAt);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstDigit = whole.find_first_not_of("-+0");
    long long magnitude = exponent;
    if (firstDigit != std::string_view::npos) {
        magnitude += static_cast<long long>(whole.size() - firstDigit);
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const std::size_t nonZero = fraction.find_first_not_of('0');
        magnitude -= static_cast<long long>(nonZero == std::string_view::npos ? fraction.size() : nonZero);
    }
    const double limit = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -limit : limit;
}

void AppendInteger(std::string& out, std::int64_t value)
{
    char buffer[24];
    const auto written = std::to_chars(buffer, std::end(buffer), value);
    out.append(buffer, written.ptr);
}

void AppendDouble(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += Runtime::ToText(value);
}

void AppendAsciiString(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        if (c >= 32 && c <= 126) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
            text.remove_prefix(1);
            continue;
        }
        if (AppendShortEscape(out, c)) {
            text.remove_prefix(1);
            continue;
        }
        const char32_t codePoint = Runtime::TakeCodePoint(text);
        if (codePoint > 0xFFFF) {
            AppendEscapedUnit(out, 0xD800 + ((codePoint - 0x10000) >> 10), LowerDigits);
            AppendEscapedUnit(out, 0xDC00 + ((codePoint - 0x10000) & 0x3FF), LowerDigits);
        } else {
            AppendEscapedUnit(out, codePoint, LowerDigits);
        }
    }
    out += '"';
}

void AppendRawString(std::string& out, std::string_view text)
{
    out += '"';
    std::size_t plain = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        const bool c1Control = byte == 0xC2 && index + 1 < text.size() &&
                               static_cast<unsigned char>(text[index + 1]) >= 0x80 &&
                               static_cast<unsigned char>(text[index + 1]) <= 0x9F;
        if (byte >= 32 && byte != '"' && byte != '\\' && byte != 127 && !c1Control)
            continue;
        out.append(text.substr(plain, index - plain));
        if (c1Control) {
            AppendEscapedUnit(out, static_cast<unsigned char>(text[index + 1]), UpperDigits);
            ++index;
        } else if (!AppendShortEscape(out, text[index])) {
            AppendEscapedUnit(out, byte, UpperDigits);
        }
        plain = index + 1;
    }
    out.append(text.substr(plain));
    out += '"';
}

} // namespace Corvane::Core::JsonText

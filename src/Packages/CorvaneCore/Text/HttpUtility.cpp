#include "Packages/CorvaneCore/Text/HttpUtility.h"

#include "Packages/CorvaneCore/Json/JsonText.h"
#include "Packages/CorvaneCore/Text/HtmlEntities.h"
#include "Packages/CorvaneCore/Text/NameValueCollection.h"

#include "Runtime/Format.h"
#include "Runtime/Strings.h"

namespace Corvane::Core {

namespace {

constexpr const char* LowerHex = "0123456789abcdef";

bool IsFormSafe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!()*-._").find(c) != std::string_view::npos;
}

void AppendPercent(std::string& out, unsigned char byte)
{
    out += '%';
    out += LowerHex[byte >> 4];
    out += LowerHex[byte & 0xF];
}

/// The number of `count` hexadecimal digits at `at`, or -1.
long HexAt(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    long value = 0;
    for (std::size_t index = at; index < at + count; ++index) {
        const int digit = JsonText::HexValue(text[index]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

void AppendUtf16Unit(std::string& out, char32_t& pendingHigh, char32_t unit)
{
    if (pendingHigh != 0) {
        const char32_t high = pendingHigh;
        pendingHigh = 0;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            AppendCodePoint(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        AppendCodePoint(out, 0xFFFD);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        pendingHigh = unit;
        return;
    }
    AppendCodePoint(out, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
}

std::string HtmlEncodeWith(std::string_view text, bool attribute)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const char c = text.front();
        if (c == '&' || c == '<' || c == '"' || c == '\'' || (c == '>' && !attribute)) {
            out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : "&#39;";
            text.remove_prefix(1);
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x80 || attribute) {
            out += c;
            text.remove_prefix(1);
            continue;
        }
        const std::string_view before = text;
        const char32_t codePoint = TakeCodePoint(text);
        if ((codePoint >= 160 && codePoint <= 255) || codePoint == 0xFF1C || codePoint == 0xFF1E)
            out += Format("&#{0};", static_cast<std::uint32_t>(codePoint));
        else
            out += before.substr(0, before.size() - text.size());
    }
    return out;
}

} // namespace

std::string HttpUtility::UrlEncode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (IsFormSafe(c))
            out += c;
        else if (c == ' ')
            out += '+';
        else
            AppendPercent(out, static_cast<unsigned char>(c));
    }
    return out;
}

std::string HttpUtility::UrlEncodeUnicode(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            out += UrlEncode(text.substr(0, 1));
            text.remove_prefix(1);
            continue;
        }
        const char32_t codePoint = TakeCodePoint(text);
        const auto appendUnit = [&](char32_t unit) {
            out += "%u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += LowerHex[(unit >> shift) & 0xF];
        };
        if (codePoint > 0xFFFF) {
            appendUnit(0xD800 + ((codePoint - 0x10000) >> 10));
            appendUnit(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        } else {
            appendUnit(codePoint);
        }
    }
    return out;
}

std::string HttpUtility::UrlDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char32_t pendingHigh = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '%' && index + 1 < text.size() && text[index + 1] == 'u') {
            if (const long unit = HexAt(text, index + 2, 4); unit >= 0) {
                AppendUtf16Unit(out, pendingHigh, static_cast<char32_t>(unit));
                index += 5;
                continue;
            }
        }
        if (pendingHigh != 0) {
            AppendCodePoint(out, 0xFFFD);
            pendingHigh = 0;
        }
        if (c == '+') {
            out += ' ';
        } else if (const long byte = c == '%' ? HexAt(text, index + 1, 2) : -1; byte >= 0) {
            out += static_cast<char>(byte);
            index += 2;
        } else {
            out += c;
        }
    }
    if (pendingHigh != 0)
        AppendCodePoint(out, 0xFFFD);
    return out;
}

std::string HttpUtility::UrlPathEncode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 127)
            AppendPercent(out, byte);
        else
            out += c;
    }
    return out;
}

std::string HttpUtility::HtmlEncode(std::string_view text)
{
    return HtmlEncodeWith(text, false);
}

std::string HttpUtility::HtmlAttributeEncode(std::string_view text)
{
    return HtmlEncodeWith(text, true);
}

std::string HttpUtility::HtmlDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const std::size_t amp = text.find('&', index);
        out.append(text.substr(index, amp == std::string_view::npos ? std::string_view::npos : amp - index));
        if (amp == std::string_view::npos)
            break;
        index = amp + 1;
        const std::size_t semicolon = text.find(';', index);
        // The longest entity name has eight letters; numeric references are no longer than that either.
        if (semicolon == std::string_view::npos || semicolon - index > 10) {
            out += '&';
            continue;
        }
        const std::string_view name = text.substr(index, semicolon - index);
        std::optional<char32_t> character;
        if (name.size() >= 2 && name.front() == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            char32_t value = 0;
            bool valid = !digits.empty();
            for (const char digit : digits) {
                const int number = hex ? JsonText::HexValue(digit) : (digit >= '0' && digit <= '9' ? digit - '0' : -1);
                valid = valid && number >= 0;
                if (valid)
                    value = value * (hex ? 16 : 10) + static_cast<char32_t>(number);
            }
            if (valid && value <= 0x10FFFF)
                character = value;
        } else {
            character = HtmlEntities::Find(name);
        }
        if (!character) {
            out += '&';
            continue;
        }
        AppendCodePoint(out, (*character >= 0xD800 && *character <= 0xDFFF) ? 0xFFFD : *character);
        index = semicolon + 1;
    }
    return out;
}

std::string HttpUtility::JavaScriptStringEncode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (static_cast<unsigned char>(c) < 32 || c == '\'' || c == '<' || c == '>') {
                out += "\\u00";
                out += LowerHex[static_cast<unsigned char>(c) >> 4];
                out += LowerHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

NameValueCollection HttpUtility::ParseQueryString(std::string_view query)
{
    NameValueCollection result;
    if (query.starts_with('?'))
        query.remove_prefix(1);
    if (query.empty())
        return result;
    for (const std::string& piece : Split(HtmlDecode(query), '&')) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos)
            result.Add(std::nullopt, UrlDecode(piece));
        else
            result.Add(UrlDecode(std::string_view(piece).substr(0, equals)),
                       UrlDecode(std::string_view(piece).substr(equals + 1)));
    }
    return result;
}

std::size_t HttpUtility::HtmlEntityCount()
{
    return HtmlEntities::Count();
}

} // namespace Corvane::Core

#include "Platform/Net/Uri.h"

#include "Platform/Crypto/Encoding.h"
#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Platform {

namespace {

constexpr int MaxPort = 65535;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterDigitOr(char c, std::string_view others)
{
    return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

bool ConsistsOf(std::string_view text, std::string_view others)
{
    return std::ranges::all_of(text, [&](char c) { return IsLetterDigitOr(c, others); });
}

std::string Escape(std::string_view text, std::string_view kept)
{
    std::string escaped;
    for (const char c : text) {
        if (IsLetterDigitOr(c, kept)) {
            escaped += c;
        } else {
            // Works byte by byte: a blank becomes "%20", and a UTF-8 character of two bytes
            // becomes two escapes.
            escaped += '%' + ToUpper(ToHex({&c, 1}));
        }
    }
    return escaped;
}

std::string EscapeComponent(std::string_view text)
{
    // The percent sign is among the kept characters, so that text already encoded is not encoded
    // twice.
    return Escape(text, "-._~:/?#[]@!$&'()*+,;=%");
}

/// Removes the first `mark` and what follows it from `text`, and returns what followed.
std::string_view CutTail(std::string_view& text, char mark)
{
    const auto at = text.find(mark);
    if (at == std::string_view::npos) {
        return {};
    }
    const auto tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

bool ParseAuthority(std::string_view authority, Uri& uri)
{
    // The last "@" ends the user info: "a@b@host" gives "a@b" and "host".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        uri.UserInfo = EscapeComponent(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }

    const auto colon = authority.rfind(':');
    // An address such as "[::1]" ends with its bracket, so its last colon is no port mark; in
    // "[::1]:80" it is.
    if (colon != std::string_view::npos && !authority.ends_with(']')) {
        const auto digits = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
        // A colon with nothing after it, as in "host:", is accepted and leaves the port absent.
        if (!digits.empty()) {
            unsigned port = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
            // from_chars stops at the first character that is no digit, so the end is checked too:
            // "80a" is refused, as is 65536.
            if (error != std::errc() || end != digits.data() + digits.size() || port > MaxPort) {
                return false;
            }
            uri.Port = static_cast<int>(port);
        }
    }

    uri.Host = ToLower(authority);
    if (authority.starts_with('[')) {
        return authority.size() > 2 && authority.ends_with(']') &&
               ConsistsOf(authority.substr(1, authority.size() - 2), ":.");
    }
    // An empty host passes here; TryParse refuses it afterwards for the schemes that need one.
    return ConsistsOf(authority, "-._~");
}

bool NeedsHost(std::string_view scheme)
{
    constexpr std::array<std::string_view, 4> schemes{"http", "https", "ws", "wss"};
    return std::ranges::find(schemes, scheme) != schemes.end();
}

} // namespace

std::optional<Uri> Uri::TryParse(std::string_view text)
{
    // The views below point into this string, so it must outlive them.
    const std::string trimmed = Trim(text);
    std::string_view scheme = trimmed;
    std::string_view rest = CutTail(scheme, ':');
    if (rest.empty() || scheme.empty() || !IsLetter(scheme.front()) || !ConsistsOf(scheme, "+-.")) {
        return std::nullopt;
    }

    Uri uri;
    uri.Scheme = ToLower(scheme);
    // The fragment goes first, since a "?" after the "#" belongs to it: "a#b?c" has no query.
    uri.Fragment = EscapeComponent(CutTail(rest, '#'));
    uri.Query = EscapeComponent(CutTail(rest, '?'));
    uri.HasAuthority = rest.starts_with("//");
    if (uri.HasAuthority) {
        rest.remove_prefix(2);
        uri.Path = '/' + EscapeComponent(CutTail(rest, '/'));
        if (!ParseAuthority(rest, uri)) {
            return std::nullopt;
        }
    } else {
        uri.Path = EscapeComponent(rest);
    }
    if (uri.Host.empty() && NeedsHost(uri.Scheme)) {
        return std::nullopt;
    }
    return uri;
}

Uri Uri::Parse(std::string_view text)
{
    auto uri = TryParse(text);
    if (!uri) {
        throw FormatException("Invalid URI: the text is not an absolute address.");
    }
    return std::move(*uri);
}

std::string Uri::EscapeDataString(std::string_view text)
{
    return Escape(text, "-._~");
}

std::string Uri::UnescapeDataString(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        // A "%" with fewer than two characters after it, or for which FromHex yields nothing, is
        // copied as it is, and the scan moves on by one byte instead of three.
        const auto byte = text.front() == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
        plain += byte ? byte->front() : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string Uri::PathAndQuery() const
{
    return Query.empty() ? Path : Path + '?' + Query;
}

std::string Uri::ToString() const
{
    std::string text = Scheme + ':';
    if (HasAuthority) {
        text += "//" + (UserInfo.empty() ? Host : UserInfo + '@' + Host);
        if (Port) {
            text += ':' + std::to_string(*Port);
        }
    }
    text += PathAndQuery();
    return Fragment.empty() ? text : text + '#' + Fragment;
}

} // namespace Platform

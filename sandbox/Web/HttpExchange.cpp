/*
 * Turns the raw text of a request into decoded parameters and builds the common replies. ReadForm
 * parses the body into the form, and Parameter then searches that form before the query, both
 * through Lookup. Headers and Body must therefore be filled before ReadForm, and ReadForm must run
 * before form values are looked up.
 */
#include "sandbox/Web/HttpExchange.h"

#include "Runtime/Strings.h"

#include <algorithm>

namespace Sandbox {
namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Tells DecodeComponent that the character is no hex digit, so the percent sign stays literal.
    return -1;
}

std::string DecodeComponent(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign, which is not decoded again into a space.
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

std::optional<std::string> Lookup(const Parameters& parameters, std::string_view name)
{
    const auto found =
        std::find_if(parameters.begin(), parameters.end(), [&](const auto& pair) { return pair.first == name; });
    if (found == parameters.end())
        return std::nullopt;
    return found->second;
}

Parameters ParseForm(std::string_view text)
{
    Parameters pairs;
    while (!text.empty()) {
        const auto end = text.find('&');
        const auto pair = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (pair.empty())
            continue;
        // Only the first equals sign splits, so "a=b=c" gives "a" and "b=c"; without one, the
        // value is empty.
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos)
            pairs.emplace_back(DecodeComponent(pair), std::string());
        else
            pairs.emplace_back(DecodeComponent(pair.substr(0, equals)), DecodeComponent(pair.substr(equals + 1)));
    }
    return pairs;
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const
{
    // Stored names are in lower case and Lookup compares exactly, so the name asked for is lowered
    // too.
    return Lookup(Headers, ToLower(name));
}

std::optional<std::string> HttpRequest::Parameter(std::string_view name) const
{
    if (auto value = Lookup(_form, name))
        return value;
    return Lookup(Query, name);
}

void HttpRequest::ReadForm()
{
    const auto type = Header("content-type").value_or("");
    // A search rather than an equality test, as a charset may follow the type.
    if (type.find("application/x-www-form-urlencoded") != std::string::npos)
        _form = ParseForm(Body);
}

HttpReply HttpReply::Json(const Platform::JsonValue& body, int status)
{
    return {.Status = status, .Body = body.ToString()};
}

HttpReply HttpReply::Text(std::string body, int status)
{
    return {.Status = status, .Body = std::move(body), .ContentType = "text/plain"};
}

HttpReply HttpReply::NotFound()
{
    return Text("Not found", 404);
}

} // namespace Sandbox

/*
 * Assembles a request's address in steps: the constructor joins base and end point, the parameter
 * methods fill an ordered query, and Build writes both out. Build changes nothing in the builder,
 * so it can be called again after more parameters are added.
 */
#include "Core/Remote/Web/WebUrlBuilder.h"

#include "Core/Remote/Web/WebTypes.h"

namespace Quadrel::Core {

WebUrlBuilder::WebUrlBuilder(const std::string& baseUrl, const std::string& endPoint) : _url(baseUrl + "/" + endPoint)
{}

WebUrlBuilder& WebUrlBuilder::WithClient(const WebClientInfo& client)
{
    // The common parameters must lead the query, so they go in front of whatever a request added itself.
    Runtime::OrderedMap<std::string, std::string> query{
        {std::string(NovumParameter), "1"},
        {std::string(ClientPlatform), client.ClientOs},
        {std::string(ClientVersion), std::to_string(client.BuildNumber)},
    };
    // TryAdd skips keys already present, so a request that added its own "client_version" does not
    // override the build's number.
    for (const auto& [key, value] : _query)
        query.TryAdd(key, value);
    _query = std::move(query);
    return *this;
}

WebUrlBuilder& WebUrlBuilder::AddParameter(std::string key, std::string value)
{
    _query.TryAdd(std::move(key), std::move(value));
    return *this;
}

WebUrlBuilder& WebUrlBuilder::AddParameters(const Runtime::OrderedMap<std::string, std::string>& parameters)
{
    for (const auto& [key, value] : parameters)
        AddParameter(key, value);
    return *this;
}

std::string WebUrlBuilder::Build() const
{
    std::string url = _url;
    // Works on a copy, so Url() still returns the untrimmed text.
    while (url.ends_with('/'))
        url.pop_back();
    url += '?';
    for (const auto& [key, value] : _query)
        url += key + "=" + UrlEncode(value) + "&";
    // Each pair leaves an "&" behind it, and the last one has to go. An "&" inside a value is
    // already "%26" and cannot be cut off by this.
    while (url.ends_with('&'))
        url.pop_back();
    return url;
}

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes. For example, "a b/+"
// gives "a+b%2F%2B": a literal plus is escaped and cannot be confused with a blank.
std::string WebUrlBuilder::UrlEncode(std::string_view text)
{
    static constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte above 0x7F could turn negative and
        // index outside Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("-_.!*()").find(c) != std::string_view::npos;
        if (plain)
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else {
            encoded += '%';
            // The high half comes first: "/" is 0x2F, so 2 gives "2" and 15 gives "F".
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0xF];
        }
    }
    return encoded;
}

} // namespace Quadrel::Core

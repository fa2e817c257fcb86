#pragma once

#include "Runtime/OrderedMap.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

struct WebClientInfo;

/// Composes the address of one web call: the base address, "/", the end point as given (a leading "/" yields the
/// double slash that is sent), and a query that always begins with the build's three common parameters.
class WebUrlBuilder
{
public:
    static constexpr std::string_view NovumParameter = "novum";
    static constexpr std::string_view ClientPlatform = "client_platform";
    static constexpr std::string_view ClientVersion = "client_version";

    WebUrlBuilder(const std::string& baseUrl, const std::string& endPoint);

    /// Seeds the common parameters; the web service calls it before any other parameter is added.
    WebUrlBuilder& WithClient(const WebClientInfo& client);
    /// The first value of a key wins.
    WebUrlBuilder& AddParameter(std::string key, std::string value);
    WebUrlBuilder& AddParameters(const Runtime::OrderedMap<std::string, std::string>& parameters);

    /// Trailing slashes of the path removed, then "?" and the pairs joined by "&", each value form-encoded.
    std::string Build() const;

    const std::string& Url() const { return _url; }
    const Runtime::OrderedMap<std::string, std::string>& QueryParameters() const { return _query; }

    /// Form style: letters, digits and "-_.!*()" stay, a blank becomes "+", every other byte "%XX".
    static std::string UrlEncode(std::string_view text);

private:
    std::string _url;
    Runtime::OrderedMap<std::string, std::string> _query;
};

} // namespace Quadrel::Core

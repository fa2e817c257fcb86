#pragma once

#include "sandbox/Web/HttpExchange.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// The values that a route's "{name}" segments matched.
class RouteValues
{
public:
    void Add(std::string name, std::string value) { _values.emplace_back(std::move(name), std::move(value)); }
    std::string operator[](std::string_view name) const { return Lookup(_values, name).value_or(""); }

private:
    Parameters _values;
};

/// Finds the handler of a method and path. Patterns are paths whose "{name}" segments match any one segment; empty
/// segments do not count, so "//gift/by_link/collect" and "gift/by_link/collect" are one path.
class Router
{
public:
    using Handler = std::function<HttpReply(HttpRequest&, const RouteValues&)>;

    void Add(std::string method, std::string_view pattern, Handler handler);
    /// Absent when no route takes the path; 405 when one does with another method.
    std::optional<HttpReply> Dispatch(HttpRequest& request) const;

private:
    struct Route
    {
        std::string Method;
        std::vector<std::string> Segments;
        Handler Handler;
    };

    std::vector<Route> _routes;
};

std::vector<std::string> PathSegments(std::string_view path);
/// The path without empty segments and without its leading slash: "//gift/by_link/" is "gift/by_link".
std::string NormalisedPath(std::string_view path);

} // namespace Sandbox

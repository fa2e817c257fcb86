/*
 * Splits paths into their non-empty segments and gives a request to the first route, in order of
 * adding, whose segments and method both fit. Patterns are split once, when added, and request
 * paths on each dispatch; both go through the same function, so slashes count alike on either
 * side.
 */
#include "sandbox/Web/Router.h"

namespace Sandbox {
namespace {

bool IsPlaceholder(const std::string& segment)
{
    // The size check leaves "{}" a literal segment, as it holds no name.
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

} // namespace

std::vector<std::string> PathSegments(std::string_view path)
{
    std::vector<std::string> segments;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto segment = path.substr(0, slash);
        if (!segment.empty())
            segments.emplace_back(segment);
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

std::string NormalisedPath(std::string_view path)
{
    std::string joined;
    for (const auto& segment : PathSegments(path))
        joined += (joined.empty() ? "" : "/") + segment;
    return joined;
}

void Router::Add(std::string method, std::string_view pattern, Handler handler)
{
    _routes.push_back({std::move(method), PathSegments(pattern), std::move(handler)});
}

std::optional<HttpReply> Router::Dispatch(HttpRequest& request) const
{
    const auto segments = PathSegments(request.Path);
    bool otherMethod = false;
    for (const auto& route : _routes) {
        if (route.Segments.size() != segments.size())
            continue;
        RouteValues values;
        bool matches = true;
        for (std::size_t i = 0; i < segments.size() && matches; ++i) {
            // Pattern "gift/{id}" on path "gift/42" stores "42" under "id"; other segments must be
            // equal, letter case included.
            if (IsPlaceholder(route.Segments[i]))
                values.Add(route.Segments[i].substr(1, route.Segments[i].size() - 2), segments[i]);
            else
                matches = route.Segments[i] == segments[i];
        }
        if (!matches)
            continue;
        if (route.Method != request.Method) {
            // A later route may take the same path with this method, so 405 is settled only after
            // the loop.
            otherMethod = true;
            continue;
        }
        return route.Handler(request, values);
    }
    if (otherMethod)
        return HttpReply::Text("Method not allowed", 405);
    return std::nullopt;
}

} // namespace Sandbox

/*
 * Keeps received requests in a bounded queue behind one mutex and hands out copies, so a caller
 * can go on reading its result while servers add or clear entries.
 */
#include "sandbox/Web/RequestLog.h"

namespace Sandbox {

void RequestLog::Add(ReceivedRequest request)
{
    std::lock_guard lock(_mutex);
    _requests.push_back(std::move(request));
    // Each call adds one entry, so dropping one from the front restores the bound: request 10,001
    // pushes out the oldest.
    if (_requests.size() > Capacity)
        _requests.pop_front();
}

std::vector<ReceivedRequest> RequestLog::All() const
{
    std::lock_guard lock(_mutex);
    return {_requests.begin(), _requests.end()};
}

std::vector<ReceivedRequest> RequestLog::Matching(std::string_view pathPrefix) const
{
    // An empty prefix, or one of slashes alone, matches every request.
    while (pathPrefix.starts_with('/'))
        pathPrefix.remove_prefix(1);
    std::vector<ReceivedRequest> matching;
    std::lock_guard lock(_mutex);
    for (const auto& request : _requests) {
        std::string_view path = request.Path;
        while (path.starts_with('/'))
            path.remove_prefix(1);
        if (path.starts_with(pathPrefix))
            matching.push_back(request);
    }
    return matching;
}

void RequestLog::Clear()
{
    std::lock_guard lock(_mutex);
    _requests.clear();
}

} // namespace Sandbox

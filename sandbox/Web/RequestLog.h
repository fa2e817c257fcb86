#pragma once

#include "Platform/Json/JsonValue.h"
#include "sandbox/Web/HttpExchange.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// One request that a server received, with its body as the handler read it (unzipped, parsed when it was JSON).
struct ReceivedRequest
{
    std::string Method;
    std::string Path;
    Parameters Query;
    Parameters Form;
    Parameters Headers;
    std::string Body;
    std::optional<Platform::JsonValue> Json;
    int Status = 0;
};

/// What a server received, for tests and for the developer to check that the client's calls arrived. Safe from any
/// thread; it keeps the latest `Capacity` requests.
class RequestLog
{
public:
    static constexpr std::size_t Capacity = 10'000;

    void Add(ReceivedRequest request);
    std::vector<ReceivedRequest> All() const;
    /// The requests whose path, without its leading slashes, begins with the prefix.
    std::vector<ReceivedRequest> Matching(std::string_view pathPrefix) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::deque<ReceivedRequest> _requests;
};

} // namespace Sandbox

#pragma once

#include "Runtime/Task.h"

#include <string>
#include <vector>

namespace Corvane::Core {

/// Host-name look-ups off the calling thread.
class DnsResolver
{
public:
    /// The addresses as texts; fails with `IoException` when the name does not resolve.
    static Task<std::vector<std::string>> GetHostAddressesAsync(std::string host);
};

} // namespace Corvane::Core

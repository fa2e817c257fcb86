#pragma once

#include "Core/Utils/Events/Error.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// What the pre-login check answered: an error, or the update and social-network state with the client's address.
struct PreLoginResult
{
    /// Empty on success.
    ErrorPtr Error;
    /// The social network answers.
    bool FacebookStatus = false;
    bool HasForcedUpdate = false;
    bool HasOptionalUpdate = false;
    std::string StoreUrl;
    int Version = 0;
    std::string IpAddress;

    std::string ToString() const;
};

} // namespace Quadrel::Core

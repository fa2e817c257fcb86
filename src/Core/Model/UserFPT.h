#pragma once

#include <optional>
#include <string>

namespace Quadrel::Core {

/// The sign-in token set of one user, as the login service stores it per user id.
struct UserFPT
{
    std::optional<std::string> Uid;
    std::optional<std::string> Token;
    std::optional<std::string> Secret;
};

} // namespace Quadrel::Core

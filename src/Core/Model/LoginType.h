#pragma once

#include "Runtime/Enum.h"

#include <string_view>

namespace Quadrel::Core {

/// How the user signs in. `FacebookDown` is a returning social-network user while the social network cannot be reached.
enum class LoginType { None = 0, Guest = 1, Facebook = 2, Apple = 3, FacebookDown = 4, TestUser = 5, Email = 6 };
QUADREL_ENUM(LoginType, None, Guest, Facebook, Apple, FacebookDown, TestUser, Email)

class LoginTypeExtensions
{
public:
    LoginTypeExtensions() = delete;

    /// The kind as the web login sends it; empty for the kinds that the web login does not name.
    static std::string_view Value(LoginType type)
    {
        switch (type) {
        case LoginType::Guest: return "guest";
        case LoginType::Facebook:
        case LoginType::FacebookDown:
        case LoginType::TestUser: return "facebook";
        case LoginType::Apple: return "apple";
        default: return {};
        }
    }
};

} // namespace Quadrel::Core

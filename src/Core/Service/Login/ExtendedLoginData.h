#pragma once

#include "Core/Remote/Web/Login/LoginResponses.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// What the sign-in keeps of the web login's answer for the e-mail linking and the reward center.
class ExtendedLoginData
{
public:
    bool IsNewUser = false;
    std::string HashCode;
    std::string WebToken;
    struct UserInfo UserInfo;
    std::string InviteUrl;
    bool ShouldUseAppsFlyerInvite = false;
    std::int64_t InviteRewardChip = 0;
    bool ShowDataRequestURL = false;
    struct CorvaneInfo CorvaneInfo;
    struct GdprInfo GdprInfo;
    std::shared_ptr<struct LinkedEmail> LinkedEmail;
    std::int32_t ErrorCode = 0;
    std::string Error;
    std::string ErrorReason;
};

} // namespace Quadrel::Core

#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Runtime/Object.h"

#include <optional>
#include <string>

namespace Corvane::Authentication {

/// A captcha that the app shows at the address; it answers the token the player earned, a cancel or a failure.
class CaptchaChallengeFlowBase : public virtual Object
{
public:
    virtual const std::string& CaptchaUrl() const = 0;
    virtual void Cancel() = 0;
    virtual void Fail(CaptchaChallengeFlowError flowError) = 0;
    virtual void CompleteChallenge(std::optional<std::string> token) = 0;
};

} // namespace Corvane::Authentication

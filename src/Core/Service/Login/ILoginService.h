#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Model/PreLoginResult.h"
#include "Runtime/Enum.h"
#include "Runtime/Task.h"

#include <functional>

namespace Quadrel::Core {

enum class LoginState { LoginStarted = 0, LoginProgress = 1, LoginFailed = 2, LoginSuccess = 3, LoginCancelled = 4 };
QUADREL_ENUM(LoginState, LoginStarted, LoginProgress, LoginFailed, LoginSuccess, LoginCancelled)

/// The sign-in chain.
class ILoginService : public virtual Object
{
public:
    /// The check before signing in; `isForcedUpdate` asks it again even when a recent answer is at hand.
    virtual Task<PreLoginResult> RequestPreLogin(bool isForcedUpdate) = 0;
    /// Starts the sign-in chain and reports its states to `onStateUpdated`.
    virtual void Login(LoginType type, std::function<void(LoginState, int)> onStateUpdated) = 0;
    virtual void Logout() = 0;
};

} // namespace Quadrel::Core

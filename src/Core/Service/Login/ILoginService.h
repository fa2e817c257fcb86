#pragma once

#include "Core/Utils/Events/Error.h"
#include "Runtime/Enum.h"
#include "Runtime/Task.h"

#include <functional>

namespace Quadrel::Core {

enum class LoginType { None = 0, Guest = 1, Facebook = 2, Apple = 3, FacebookDown = 4, TestUser = 5, Email = 6 };
QUADREL_ENUM(LoginType, None, Guest, Facebook, Apple, FacebookDown, TestUser, Email)

enum class LoginState { LoginStarted = 0, LoginProgress = 1, LoginFailed = 2, LoginSuccess = 3, LoginCancelled = 4 };
QUADREL_ENUM(LoginState, LoginStarted, LoginProgress, LoginFailed, LoginSuccess, LoginCancelled)

/// What the pre-login check answered.
struct PreLoginResult
{
    /// Empty on success.
    ErrorPtr Error;
    /// The social network answers.
    bool FacebookStatus = false;
    bool HasForcedUpdate = false;
};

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

/// What the app remembers of the user's sessions.
class ISessionService : public virtual Object
{
public:
    virtual LoginType LastLoginType() const = 0;
};

} // namespace Quadrel::Core

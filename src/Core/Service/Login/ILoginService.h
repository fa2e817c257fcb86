#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Model/PreLoginResult.h"
#include "Core/Model/UserFPT.h"
#include "Runtime/Enum.h"
#include "Runtime/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Quadrel::Core {

enum class LoginState { LoginStarted = 0, LoginProgress = 1, LoginFailed = 2, LoginSuccess = 3, LoginCancelled = 4 };
QUADREL_ENUM(LoginState, LoginStarted, LoginProgress, LoginFailed, LoginSuccess, LoginCancelled)

/// The entry of every sign-in: the last sign-in kind, the pre-login check with its cache, the sign-in chain with its
/// progress, the log-out, and the long-lived token set of each social-network user.
class ILoginService : public virtual Object
{
public:
    /// The kind of the last successful sign-in.
    virtual LoginType GetLoginType() const = 0;
    /// Starts the sign-in chain and reports its states to `onStateUpdated`, which replaces any earlier listener.
    virtual void Login(LoginType type, std::function<void(LoginState, int)> onStateUpdated) = 0;
    virtual void Logout() = 0;
    virtual void LogoutAndPrepareLogin(LoginType newLoginType) = 0;
    virtual void SaveFPT(const UserFPT& userFpt) = 0;
    virtual std::optional<UserFPT> GetFPT(const std::optional<std::string>& fbId) = 0;
    virtual void ClearFPT(const std::string& uid) = 0;
    virtual void SaveFbUserIdToPrefs(const std::string& uid) = 0;
    virtual void ClearCache() = 0;
    /// The check before signing in; `isForcedUpdate` asks it again even when a recent answer is at hand.
    virtual Task<PreLoginResult> RequestPreLogin(bool isForcedUpdate) = 0;
    virtual bool TryGetFPT(const std::optional<std::string>& fbId, UserFPT& fpt) = 0;
};

} // namespace Quadrel::Core

/*
 * Declares the abstract set of sign-in operations, with no state of its own. The asynchronous ones
 * return a task, while the channels and the current account are read directly. Failures are typed
 * by operation: the logins share one error type, attaching and changing the email share another,
 * and impersonating, verifying and logging out have their own.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/LoginChannelBase.h"
#include "Runtime/IDisposable.h"

namespace Corvane::Authentication {

template <class T> using LoginResult = Core::Result<T, LoginErrorInfo>;
template <class T> using LoginEitherResult = Core::Result<T, LoginEither>;

/// The first version's public entry to signing in. Each operation checks its guard, runs one command and answers
/// its result in the first version's error types.
class AuthenticationFlowBase : public IDisposable
{
public:
    // Always passes true, so an implementing class puts its cleanup in the protected overload. A
    // class that overrides only that overload hides this one by name, and callers then reach it
    // through the base type.
    void Dispose() override { Dispose(true); }
    virtual Task<LoginResult<AccountDetails>> Login(bool frictionlessRecover) = 0;
    virtual Task<LoginResult<AccountDetails>> Login(std::optional<AccountDetails> accountDetails) = 0;
    virtual Task<LoginResult<AccountDetails>> Login(AuthenticationMethod method, bool createGameAccountIfNotFound) = 0;
    virtual Task<LoginResult<AccountDetails>> Login(std::optional<SsoToken> ssoToken,
                                                    bool createGameAccountIfNotFound) = 0;
    // With two arguments, a bare std::nullopt fits both this overload and the token one, so
    // callers must pass a typed optional.
    virtual Task<LoginResult<AccountDetails>> Login(std::optional<LoginCredentials> loginCredentials,
                                                    bool createGameAccountIfNotFound) = 0;
    virtual Task<LoginResult<AccountDetails>> LoginNew(bool frictionlessRecover) = 0;
    virtual Task<LoginResult<AccountDetails>> LoginExisting() = 0;
    virtual Task<LoginEitherResult<AccountDetails>> Attach(AuthenticationMethod method) = 0;
    virtual Task<LoginEitherResult<AccountDetails>> Attach(std::optional<SsoToken> ssoToken) = 0;
    virtual Task<Core::Result<AccountDetails, ImpersonateError>>
    Impersonate(std::optional<AccountImpersonated> impersonated) = 0;
    virtual Task<LoginResult<AccountDetails>> RecoverWithCredentials(std::optional<InstallCredentials> credentials) = 0;
    /// The app is asked for the new address; its code then confirms the change.
    virtual Task<LoginEitherResult<AccountDetails>> UpdateEmail() = 0;
    virtual Task<Core::Result<AccountDetails, VerifyErrorInfo>> VerifyAccount() = 0;
    virtual Task<Core::Result<LogoutError>> Logout() = 0;
    virtual LoginChannels Channels() const = 0;
    virtual std::optional<AccountDetails> Account() const = 0;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication

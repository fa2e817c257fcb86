/*
 * Lets callers drive sign-in through an abstract object. Operations that run a command return a
 * task holding a result or an error, while the plain queries return their value at once.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/LoginChannelBase.h"
#include "Runtime/IDisposable.h"

namespace Corvane::Authentication::V2 {

/// The second version's public entry to signing in: every operation checks its guard and runs one command of the
/// flow context's launcher, whose result it answers unchanged.
class AuthenticationFlowBase : public IDisposable
{
public:
    // Passing true marks an explicit call by the owner; AuthenticationFlow ignores a call with
    // false.
    void Dispose() override { Dispose(true); }
    virtual CommandTask<AccountDetails> Login(bool frictionlessRecoveryEnabled) = 0;
    virtual CommandTask<AccountDetails> CreateAnonymousAccount() = 0;
    virtual CommandTask<AccountDetails> RefreshLogin() = 0;
    // The LoginWith overloads are told apart by argument type. A bare std::nullopt with a flag
    // fits both the token and the credentials overload and does not compile, so an absent value
    // has to be passed as a typed optional.
    virtual CommandTask<AccountDetails> LoginWith(AuthenticationMethod method, bool createGameAccountIfNotFound) = 0;
    virtual CommandTask<AccountDetails> LoginWith(std::optional<AccountDetails> accountDetails) = 0;
    virtual CommandTask<AccountDetails> LoginWith(std::optional<SsoToken> ssoToken,
                                                  bool createGameAccountIfNotFound) = 0;
    virtual CommandTask<AccountDetails> LoginWith(std::optional<LoginCredentials> loginCredentials,
                                                  bool createGameAccountIfNotFound) = 0;
    virtual CommandTask<AccountDetails> Attach(AuthenticationMethod method) = 0;
    virtual CommandTask<AccountDetails> AttachWith(std::optional<SsoToken> ssoToken) = 0;
    virtual CommandTask<AccountDetails> ImpersonateAccount(std::optional<AccountImpersonated> account) = 0;
    virtual CommandTask<AccountDetails>
    RecoverAnonymousAccount(std::optional<InstallCredentials> installCredentials) = 0;
    virtual CommandTask<AccountDetails> InitiateEmailUpdate() = 0;
    virtual CommandTask<AccountDetails> InitiateEmailVerification() = 0;
    virtual CommandTask<AccountDetails> AttributeEmail() = 0;
    // An empty optional is accepted here, whereas LoginWith refuses an empty token or empty login
    // credentials.
    virtual CommandTask<AccountDetails> FetchAccountDetails(std::optional<InstallCredentials> installCredentials) = 0;
    virtual Services::EmailAttributionState GetEmailAttributionState() = 0;
    // Answers a status instead of an account.
    virtual Task<CommandStatus> Logout(bool allDevices) = 0;
    virtual CommandTask<AccountDetails> Detach(AuthenticationMethod method) = 0;
    virtual CommandTask<AccountDetails> InvalidateTokens() = 0;
    virtual LoginChannels Channels() const = 0;
    virtual std::optional<AccountDetails> Account() const = 0;

protected:
    // Overriding this overload hides the public Dispose() in the derived class, which then needs a
    // using-declaration to stay callable through its own type.
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication::V2

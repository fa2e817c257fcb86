#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Runtime/IDisposable.h"

namespace Corvane::Authentication {

template <class T> using LoginResult = Core::Result<T, LoginErrorInfo>;
template <class T> using LoginEitherResult = Core::Result<T, LoginEither>;

/// The first version's public entry to signing in. Each operation checks its guard, runs one command and answers
/// its result in the first version's error types.
class AuthenticationFlowBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }
    virtual Task<LoginResult<AccountDetails>> Login(bool frictionlessRecover) = 0;
    virtual Task<LoginResult<AccountDetails>> Login(std::optional<AccountDetails> accountDetails) = 0;
    virtual Task<LoginResult<AccountDetails>> Login(AuthenticationMethod method, bool createGameAccountIfNotFound) = 0;
    virtual Task<LoginResult<AccountDetails>> Login(std::optional<SsoToken> ssoToken,
                                                    bool createGameAccountIfNotFound) = 0;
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

/// Answers a security challenge for the first version's migration.
class ISecurityChallengeResolver : public virtual Object
{
public:
    virtual Task<LoginResult<Services::SecurityLoginCredentials>>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials) = 0;
};

class IAuthenticationStore : public virtual Object
{
public:
    virtual void SaveAndSetSession(const AccountDetails& accountDetails) = 0;
};

/// Its context is of the first version: it follows no authentication failure of the service client.
class AuthenticationFlow final : public AuthenticationFlowBase,
                                 public ISecurityChallengeResolver,
                                 public IAuthenticationStore
{
public:
    using AuthenticationFlowBase::Dispose;

    AuthenticationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                       std::shared_ptr<AccountStoreBase> accountStore,
                       std::shared_ptr<SingularSsoTokenStoreBase> ssoTokenStore,
                       std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                       std::shared_ptr<Services::IdentityServiceBase> identityService,
                       std::shared_ptr<Services::MessagingServiceBase> messagingService,
                       std::shared_ptr<Services::ServiceClientBase> serviceClient,
                       std::shared_ptr<const LoginChannels> loginChannels);

    Task<LoginResult<AccountDetails>> Login(bool frictionlessRecover) override;
    Task<LoginResult<AccountDetails>> Login(std::optional<AccountDetails> accountDetails) override;
    Task<LoginResult<AccountDetails>> Login(AuthenticationMethod method, bool createGameAccountIfNotFound) override;
    Task<LoginResult<AccountDetails>> Login(std::optional<SsoToken> ssoToken,
                                            bool createGameAccountIfNotFound) override;
    Task<LoginResult<AccountDetails>> Login(std::optional<LoginCredentials> loginCredentials,
                                            bool createGameAccountIfNotFound) override;
    Task<LoginResult<AccountDetails>> LoginNew(bool frictionlessRecover) override;
    Task<LoginResult<AccountDetails>> LoginExisting() override;
    Task<LoginEitherResult<AccountDetails>> Attach(AuthenticationMethod method) override;
    Task<LoginEitherResult<AccountDetails>> Attach(std::optional<SsoToken> ssoToken) override;
    Task<Core::Result<AccountDetails, ImpersonateError>>
    Impersonate(std::optional<AccountImpersonated> impersonated) override;
    Task<LoginResult<AccountDetails>> RecoverWithCredentials(std::optional<InstallCredentials> credentials) override;
    Task<LoginEitherResult<AccountDetails>> UpdateEmail() override;
    Task<Core::Result<AccountDetails, VerifyErrorInfo>> VerifyAccount() override;
    Task<Core::Result<LogoutError>> Logout() override;
    LoginChannels Channels() const override;
    std::optional<AccountDetails> Account() const override;

    Task<LoginResult<Services::SecurityLoginCredentials>>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials) override;
    void SaveAndSetSession(const AccountDetails& accountDetails) override;

    const std::shared_ptr<AuthenticationFlowContext>& Context() const { return _context; }

protected:
    void Dispose(bool disposing) override;

private:
    bool IsUsable() const;

    std::shared_ptr<AuthenticationFlowContext> _context;
    bool _isDisposed = false;
};

} // namespace Corvane::Authentication

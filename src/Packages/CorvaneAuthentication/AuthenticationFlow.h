#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneAuthentication/IAuthenticationStore.h"
#include "Packages/CorvaneAuthentication/ISecurityChallengeResolver.h"

namespace Corvane::Authentication {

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

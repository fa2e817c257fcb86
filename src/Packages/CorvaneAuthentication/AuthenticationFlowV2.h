#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Runtime/IDisposable.h"

namespace Corvane::Authentication::V2 {

/// The second version's public entry to signing in: every operation checks its guard and runs one command of the
/// flow context's launcher, whose result it answers unchanged.
class AuthenticationFlowBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }
    virtual CommandTask<AccountDetails> Login(bool frictionlessRecoveryEnabled) = 0;
    virtual CommandTask<AccountDetails> CreateAnonymousAccount() = 0;
    virtual CommandTask<AccountDetails> RefreshLogin() = 0;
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
    virtual CommandTask<AccountDetails> FetchAccountDetails(std::optional<InstallCredentials> installCredentials) = 0;
    virtual Services::EmailAttributionState GetEmailAttributionState() = 0;
    virtual Task<CommandStatus> Logout(bool allDevices) = 0;
    virtual CommandTask<AccountDetails> Detach(AuthenticationMethod method) = 0;
    virtual CommandTask<AccountDetails> InvalidateTokens() = 0;
    virtual LoginChannels Channels() const = 0;
    virtual std::optional<AccountDetails> Account() const = 0;

protected:
    virtual void Dispose(bool disposing) = 0;
};

/// Answers a security challenge met outside the flow's own commands.
class ISecurityChallengeResolver : public virtual Object
{
public:
    virtual CommandTask<Services::SecurityLoginCredentials>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials) = 0;
};

/// Keeps an account that was signed in outside the flow's own commands.
class IAuthenticationStore : public virtual Object
{
public:
    virtual void SaveAndSetSession(const AccountDetails& accountDetails) = 0;
};

namespace Impl {

class AuthenticationFlow final : public AuthenticationFlowBase,
                                 public ISecurityChallengeResolver,
                                 public IAuthenticationStore
{
public:
    using AuthenticationFlowBase::Dispose;

    /// Every argument is required; without one the flow has no context and answers its guard errors.
    AuthenticationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                       std::shared_ptr<AccountStoreBase> accountStore,
                       std::shared_ptr<SingularSsoTokenStoreBase> ssoTokenStore,
                       std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                       std::shared_ptr<Services::IdentityServiceBase> identityService,
                       std::shared_ptr<Services::MessagingServiceBase> messagingService,
                       std::shared_ptr<Services::ServiceClientBase> serviceClient,
                       std::shared_ptr<const LoginChannels> loginChannels);

    CommandTask<AccountDetails> Login(bool frictionlessRecoveryEnabled) override;
    CommandTask<AccountDetails> CreateAnonymousAccount() override;
    CommandTask<AccountDetails> RefreshLogin() override;
    CommandTask<AccountDetails> LoginWith(AuthenticationMethod method, bool createGameAccountIfNotFound) override;
    CommandTask<AccountDetails> LoginWith(std::optional<AccountDetails> accountDetails) override;
    CommandTask<AccountDetails> LoginWith(std::optional<SsoToken> ssoToken, bool createGameAccountIfNotFound) override;
    CommandTask<AccountDetails> LoginWith(std::optional<LoginCredentials> loginCredentials,
                                          bool createGameAccountIfNotFound) override;
    CommandTask<AccountDetails> Attach(AuthenticationMethod method) override;
    CommandTask<AccountDetails> AttachWith(std::optional<SsoToken> ssoToken) override;
    CommandTask<AccountDetails> ImpersonateAccount(std::optional<AccountImpersonated> account) override;
    CommandTask<AccountDetails> RecoverAnonymousAccount(std::optional<InstallCredentials> installCredentials) override;
    CommandTask<AccountDetails> InitiateEmailUpdate() override;
    CommandTask<AccountDetails> InitiateEmailVerification() override;
    CommandTask<AccountDetails> AttributeEmail() override;
    CommandTask<AccountDetails> FetchAccountDetails(std::optional<InstallCredentials> installCredentials) override;
    Services::EmailAttributionState GetEmailAttributionState() override;
    Task<CommandStatus> Logout(bool allDevices) override;
    CommandTask<AccountDetails> Detach(AuthenticationMethod method) override;
    CommandTask<AccountDetails> InvalidateTokens() override;
    LoginChannels Channels() const override;
    std::optional<AccountDetails> Account() const override;

    CommandTask<Services::SecurityLoginCredentials>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials) override;
    void SaveAndSetSession(const AccountDetails& accountDetails) override;

    /// The flow's context, none when the flow was built without all it needs.
    const std::shared_ptr<AuthenticationFlowContext>& Context() const { return _context; }

protected:
    void Dispose(bool disposing) override;

private:
    /// Fails with the guard error of the category when the flow cannot run.
    std::optional<CommandResult<AccountDetails>> Guard(IdentityErrorCategory category) const;

    std::shared_ptr<AuthenticationFlowContext> _context;
    bool _isDisposed = false;
};

} // namespace Impl
} // namespace Corvane::Authentication::V2

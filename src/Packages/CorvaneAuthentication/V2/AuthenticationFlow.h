/*
 * Joins three interfaces in one object: the public sign-in operations, the answer to security
 * challenges and the saving of a session. They work on one flow context, which is set at
 * construction and shared with whoever asks for it through Context. Commands start through that
 * context; after Dispose the guarded operations answer a Preconditions error and start nothing.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlowBase.h"
#include "Packages/CorvaneAuthentication/V2/IAuthenticationStore.h"
#include "Packages/CorvaneAuthentication/V2/ISecurityChallengeResolver.h"

namespace Corvane::Authentication::V2::Impl {

// The using-declaration keeps the parameterless Dispose visible, which the protected Dispose(bool)
// below would otherwise hide.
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
    // Picks one of two launcher commands by the type of the credentials and by whether they hold a
    // secret.
    CommandTask<AccountDetails> LoginWith(std::optional<LoginCredentials> loginCredentials,
                                          bool createGameAccountIfNotFound) override;
    CommandTask<AccountDetails> Attach(AuthenticationMethod method) override;
    // Refused with an error of its own while the flow is impersonating; otherwise needs a current
    // account and a token.
    CommandTask<AccountDetails> AttachWith(std::optional<SsoToken> ssoToken) override;
    CommandTask<AccountDetails> ImpersonateAccount(std::optional<AccountImpersonated> account) override;
    CommandTask<AccountDetails> RecoverAnonymousAccount(std::optional<InstallCredentials> installCredentials) override;
    // Needs the callbacks from the settings and completes only when the login flow shown to the
    // user does.
    CommandTask<AccountDetails> InitiateEmailUpdate() override;
    CommandTask<AccountDetails> InitiateEmailVerification() override;
    CommandTask<AccountDetails> AttributeEmail() override;
    // Requires a current account, whether or not install credentials are passed.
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
    // Does nothing when there is no context.
    void SaveAndSetSession(const AccountDetails& accountDetails) override;

    /// The flow's context, none when the flow was built without all it needs.
    const std::shared_ptr<AuthenticationFlowContext>& Context() const { return _context; }

protected:
    // Disposes the context on the first call with true; later calls have no effect.
    void Dispose(bool disposing) override;

private:
    /// Fails with the guard error of the category when the flow cannot run.
    std::optional<CommandResult<AccountDetails>> Guard(IdentityErrorCategory category) const;

    // Null when the flow was built without a needed argument, so methods test it before use.
    // Disposal leaves it set.
    std::shared_ptr<AuthenticationFlowContext> _context;
    // Read by Guard and by the checks written out in its place. Not every operation consults it:
    // Account, for one, still answers from the context after disposal.
    bool _isDisposed = false;
};

} // namespace Corvane::Authentication::V2::Impl

/*
 * Turns public sign-in operations into calls on the flow context: a method checks that it may run,
 * converts its arguments where needed and passes them to the launcher, whose task it hands back.
 * Refusals travel through the same returned task, with an error category that fits the operation.
 * The methods share _context, which may be null, and _isDisposed; some refuse in both states,
 * while others test the context alone. InitiateEmailUpdate is the one coroutine, since it has to
 * wait for a token promotion and for the user's entry.
 */
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlow.h"

#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountLoginFlow.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication::V2::Impl {

namespace {

// Wraps a result known at once in a finished task, so methods that are not coroutines can refuse
// through the same return type as a started command.
CommandTask<AccountDetails> Answer(CommandResult<AccountDetails> result)
{
    return CommandTask<AccountDetails>::FromResult(std::move(result));
}

// The category tells the caller which kind of operation was refused, as the same Preconditions
// error serves many of them.
CommandResult<AccountDetails> Refused(IdentityError error, IdentityErrorCategory category)
{
    return CommandResult<AccountDetails>::Error(IdentityErrorInfo(error, category));
}

// Carries the token in the place where FetchAccountDetails puts an install secret and leaves the
// identifier empty.
LoginCredentials SsoLogin(const SsoToken& token)
{
    return LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, token.Token, std::nullopt};
}

} // namespace

// The collaborators are moved into the context, so the flow keeps no share of its own and reaches
// them later through _context.
AuthenticationFlow::AuthenticationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                                       std::shared_ptr<AccountStoreBase> accountStore,
                                       std::shared_ptr<SingularSsoTokenStoreBase> ssoTokenStore,
                                       std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                       std::shared_ptr<Services::IdentityServiceBase> identityService,
                                       std::shared_ptr<Services::MessagingServiceBase> messagingService,
                                       std::shared_ptr<Services::ServiceClientBase> serviceClient,
                                       std::shared_ptr<const LoginChannels> loginChannels) :
    _context(AuthenticationFlowContext::ForFlow(std::move(settings), std::move(accountStore), std::move(ssoTokenStore),
                                                std::move(tracking), std::move(identityService),
                                                std::move(messagingService), std::move(serviceClient),
                                                std::move(loginChannels), false))
{}

// Returns nothing when the operation may go on and a ready refusal otherwise, so a caller tests
// the optional and returns its content.
std::optional<CommandResult<AccountDetails>> AuthenticationFlow::Guard(IdentityErrorCategory category) const
{
    // The check succeeds when its condition is false: a live flow with a context gives false ||
    // false, passes, and yields nullopt.
    if (Core::Preconditions::False(_isDisposed || !_context, "isDisposed"))
        return std::nullopt;
    return Refused(IdentityError::Preconditions, category);
}

// Tries three sources in order: the last used account in the store, then frictionless recovery if
// enabled, and last a new anonymous account. A stored account wins even when recovery is enabled.
CommandTask<AccountDetails> AuthenticationFlow::Login(bool frictionlessRecoveryEnabled)
{
    if (auto refused = Guard(IdentityErrorCategory::Login))
        return Answer(std::move(*refused));
    if (const auto stored = _context->AccountStore()->GetLastUsedAccount())
        return _context->Launcher().LoginAccount(stored, std::nullopt);
    if (frictionlessRecoveryEnabled)
        return _context->Launcher().FrictionlessAuthentication();
    return CreateAnonymousAccount();
}

CommandTask<AccountDetails> AuthenticationFlow::CreateAnonymousAccount()
{
    if (auto refused = Guard(IdentityErrorCategory::Login))
        return Answer(std::move(*refused));
    return _context->Launcher().CreateNewAccount(std::nullopt, std::nullopt);
}

// Has no fallback, unlike Login: with no account in the store the answer is LoginNotAvailable, and
// no new account is requested.
CommandTask<AccountDetails> AuthenticationFlow::RefreshLogin()
{
    if (auto refused = Guard(IdentityErrorCategory::Login))
        return Answer(std::move(*refused));
    // The one-argument call can only reach the account overload of LoginWith, which runs the guard
    // a second time.
    if (const auto stored = _context->AccountStore()->GetLastUsedAccount())
        return LoginWith(stored);
    return Answer(Refused(IdentityError::LoginNotAvailable, IdentityErrorCategory::Login));
}

CommandTask<AccountDetails> AuthenticationFlow::LoginWith(AuthenticationMethod method, bool createGameAccountIfNotFound)
{
    if (auto refused = Guard(IdentityErrorCategory::Login))
        return Answer(std::move(*refused));
    return _context->Launcher().Login(method, createGameAccountIfNotFound);
}

// An empty account is not refused here but handed to the launcher as it is.
CommandTask<AccountDetails> AuthenticationFlow::LoginWith(std::optional<AccountDetails> accountDetails)
{
    if (auto refused = Guard(IdentityErrorCategory::Login))
        return Answer(std::move(*refused));
    return _context->Launcher().LoginAccount(std::move(accountDetails), std::nullopt);
}

// Both checks run before the answer, and a failure of either gives the same Preconditions error.
// The token is dereferenced only after they pass.
CommandTask<AccountDetails> AuthenticationFlow::LoginWith(std::optional<SsoToken> ssoToken,
                                                          bool createGameAccountIfNotFound)
{
    Core::MultiPreconditions checks;
    checks.False(_isDisposed || !_context, "isDisposed");
    checks.NotNullStruct(ssoToken, "ssoToken");
    if (!checks.IsSuccessful())
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::Login));
    return _context->Launcher().CreateOrRecoverAccount(SsoLogin(*ssoToken), createGameAccountIfNotFound);
}

// Credentials must be present, because the choice of command below reads their type and secret
// through the optional.
CommandTask<AccountDetails> AuthenticationFlow::LoginWith(std::optional<LoginCredentials> loginCredentials,
                                                          bool createGameAccountIfNotFound)
{
    Core::MultiPreconditions checks;
    checks.False(_isDisposed || !_context, "isDisposed");
    checks.NotNullStruct(loginCredentials, "loginCredentials");
    if (!checks.IsSuccessful())
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::Login));
    // Email credentials without a secret take the email command; the same credentials with a
    // secret, or those of another type, go straight to CreateOrRecoverAccount. The test has to
    // come before the move, which gives the content away.
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(loginCredentials->Type) &&
        AuthenticationFlowUtils::HasNoSecret(*loginCredentials))
        return _context->Launcher().CreateOrRecoverAccountWithEmail(std::move(loginCredentials),
                                                                    createGameAccountIfNotFound);
    return _context->Launcher().CreateOrRecoverAccount(std::move(loginCredentials), createGameAccountIfNotFound);
}

// The launcher's command covers the conflict step as well, so nothing has to follow it here.
CommandTask<AccountDetails> AuthenticationFlow::Attach(AuthenticationMethod method)
{
    if (auto refused = Guard(IdentityErrorCategory::Attach))
        return Answer(std::move(*refused));
    return _context->Launcher().AttachAndHandleConflict(method, Services::AuthContext::Recover);
}

// Impersonation is tested first and has its own error, so an impersonating flow answers
// FailedDueToImpersonation even when the token is empty too.
CommandTask<AccountDetails> AuthenticationFlow::AttachWith(std::optional<SsoToken> ssoToken)
{
    if (_context && _context->Impersonating())
        return Answer(Refused(IdentityError::FailedDueToImpersonation, IdentityErrorCategory::Attach));
    Core::MultiPreconditions checks;
    // The checks do not stop at the first failure, so each condition that reads the context tests
    // it for null itself.
    checks.True(_context && _context->Account(), "_accountDetails");
    checks.NotNullStruct(ssoToken, "ssoToken");
    checks.False(_isDisposed || !_context, "isDisposed");
    if (!checks.IsSuccessful())
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::Attach));
    return _context->Launcher().AttachByCredentialsAndHandleConflict(SsoLogin(*ssoToken), std::nullopt);
}

// Tests the context alone and leaves an empty account to the launcher.
CommandTask<AccountDetails> AuthenticationFlow::ImpersonateAccount(std::optional<AccountImpersonated> account)
{
    if (!_context)
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::Impersonation));
    return _context->Launcher().Impersonate(std::move(account));
}

// Empty install credentials are not refused here; the launcher receives them as they came.
CommandTask<AccountDetails>
AuthenticationFlow::RecoverAnonymousAccount(std::optional<InstallCredentials> installCredentials)
{
    if (!_context)
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::AccountRecovery));
    return _context->Launcher().RecoverWithCredentials(std::move(installCredentials));
}

// Works in stages: promotes the token if needed, creates a login flow for the new address, shows
// it through the callbacks and waits for its end. A failure before the prompt returns without
// calling OnPromptEmailChange.
CommandTask<AccountDetails> AuthenticationFlow::InitiateEmailUpdate()
{
    if (auto refused = Guard(IdentityErrorCategory::EmailUpdate))
        co_return std::move(*refused);
    // The coroutine holds its own share of the context, which therefore outlives the waits below
    // even if this object is destroyed meanwhile. After the first wait no member is read.
    const std::shared_ptr<AuthenticationFlowContext> context = _context;
    const CommandResult<AccountDetails> promoted = co_await context->PromoteToUserTokenIfNecessary();
    // A failed promotion is passed on with its own error and category, not turned into a refusal
    // of this operation.
    if (!promoted.IsSuccessful())
        co_return promoted;
    // Without callbacks nothing could show the login flow, so the call is refused before one is
    // created.
    const auto callbacks = context->Settings()->AuthenticationFlowCallbacks();
    if (!callbacks)
        co_return Refused(IdentityError::Preconditions, IdentityErrorCategory::EmailUpdate);
    // The handler holds the context weakly, so a login flow that is kept for long does not keep
    // the context alive.
    const std::weak_ptr<AuthenticationFlowContext> weak = context;
    const auto flow =
        New<Impl::CorvaneAccountLoginFlow>(AuthenticationMethod::CorvaneEmailUnverified, context->Tracking(),
                                           Services::AuthContext::ChangeEmail, [weak](LoginCredentials credentials) {
                                               // The lock gives null once the context is gone, and
                                               // a late entry then gets a Preconditions error.
                                               // Otherwise live holds the context while the command
                                               // is started.
                                               if (const auto live = weak.lock())
                                                   return live->Launcher().UpdateEmail(std::move(credentials));
                                               return CommandTask<AccountDetails>::FromResult(Refused(
                                                   IdentityError::Preconditions, IdentityErrorCategory::EmailUpdate));
                                           });
    // Taken before the prompt is shown, so the wait below is on this task even if the callback
    // finishes the flow at once.
    const auto completion = flow->CompletionTask();
    // The e-mail entry goes to the second version's callbacks directly, whatever the legacy setting.
    callbacks->OnPromptEmailChange(flow);
    // Ends when the login flow completes, not when the prompt callback returns.
    co_return co_await completion;
}

CommandTask<AccountDetails> AuthenticationFlow::AttributeEmail()
{
    if (!_context)
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::EmailAttribution));
    return _context->Launcher().AttributeEmail();
}

// Runs the launcher's VerifyAccount command; only a refusal made here carries the
// EmailVerification category.
CommandTask<AccountDetails> AuthenticationFlow::InitiateEmailVerification()
{
    if (auto refused = Guard(IdentityErrorCategory::EmailVerification))
        return Answer(std::move(*refused));
    return _context->Launcher().VerifyAccount();
}

// Needs a current account even when install credentials are given. Without credentials the
// launcher gets an empty optional.
CommandTask<AccountDetails>
AuthenticationFlow::FetchAccountDetails(std::optional<InstallCredentials> installCredentials)
{
    Core::MultiPreconditions checks;
    checks.True(_context && _context->Account(), "_accountDetails");
    checks.False(_isDisposed || !_context, "isDisposed");
    if (!checks.IsSuccessful())
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::Login));
    std::optional<LoginCredentials> credentials;
    // Login credentials carry the identifier as text, so 4821 becomes "4821". A missing identifier
    // stays missing and does not turn into "0".
    if (installCredentials)
        credentials = LoginCredentials{AuthenticationMethod::InstallCredentials,
                                       installCredentials->Identifier
                                           ? std::optional(std::to_string(*installCredentials->Identifier))
                                           : std::nullopt,
                                       installCredentials->Secret, std::nullopt};
    return _context->Launcher().FetchAccountDetails(std::move(credentials));
}

// Without a context the answer is the state for a game account not yet created, so callers have no
// error to handle.
Services::EmailAttributionState AuthenticationFlow::GetEmailAttributionState()
{
    return _context ? _context->GetEmailAttributionState() : Services::EmailAttributionState::GameAccountNotCreated;
}

// The result is a status without an account, so the refusal is built here and not through Refused.
Task<CommandStatus> AuthenticationFlow::Logout(bool allDevices)
{
    if (!_context)
        return Task<CommandStatus>::FromResult(
            CommandStatus::Error(IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::Logout)));
    return _context->Launcher().Logout(false, allDevices);
}

CommandTask<AccountDetails> AuthenticationFlow::Detach(AuthenticationMethod method)
{
    if (!_context)
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::Detach));
    return _context->Launcher().Detach(method);
}

CommandTask<AccountDetails> AuthenticationFlow::InvalidateTokens()
{
    if (!_context)
        return Answer(Refused(IdentityError::Preconditions, IdentityErrorCategory::InvalidateTokens));
    return _context->Launcher().InvalidateTokens(true);
}

// Without a context the caller gets default-built channels.
LoginChannels AuthenticationFlow::Channels() const
{
    return _context ? _context->Channels() : LoginChannels{};
}

// Read from the context at each call and returned by value, so a caller's copy does not follow
// later logins.
std::optional<AccountDetails> AuthenticationFlow::Account() const
{
    return _context ? _context->Account() : std::nullopt;
}

// Guard answers an AccountDetails result, so its check is written out here for the other result
// type. The challenge goes to the context itself, not to the launcher.
CommandTask<Services::SecurityLoginCredentials>
AuthenticationFlow::ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                                             std::optional<LoginCredentials> loginCredentials)
{
    if (!Core::Preconditions::False(_isDisposed || !_context, "isDisposed"))
        return CommandTask<Services::SecurityLoginCredentials>::FromResult(
            CommandResult<Services::SecurityLoginCredentials>::Error(
                IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::SecurityChallenge)));
    return _context->ResolveSecurityChallenge(std::move(info), std::move(loginCredentials));
}

// Without a context the account is dropped silently, as there is no result to report through.
void AuthenticationFlow::SaveAndSetSession(const AccountDetails& accountDetails)
{
    if (_context)
        _context->SaveAndSetSession(accountDetails);
}

// Takes effect once: a second call, or one with disposing false, returns early.
void AuthenticationFlow::Dispose(bool disposing)
{
    if (_isDisposed || !disposing)
        return;
    if (_context)
        _context->Dispose();
    // The context is disposed but not released, so Context, Account and Channels still reach it
    // afterwards.
    _isDisposed = true;
}

} // namespace Corvane::Authentication::V2::Impl

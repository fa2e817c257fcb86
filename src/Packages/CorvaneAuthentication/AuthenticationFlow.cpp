#include "Packages/CorvaneAuthentication/AuthenticationFlow.h"

#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountLoginFlow.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication {

using namespace AuthenticationFlowUtils;

namespace {

Task<LoginResult<AccountDetails>> Converted(CommandTask<AccountDetails> command)
{
    co_return ToLoginResult(co_await command);
}

Task<LoginEitherResult<AccountDetails>> ConvertedEither(CommandTask<AccountDetails> command)
{
    co_return ToLoginEitherResult(co_await command);
}

Task<LoginResult<AccountDetails>> Refused(LoginError error = LoginError::Preconditions)
{
    return Task<LoginResult<AccountDetails>>::FromResult(LoginResult<AccountDetails>::Error(LoginErrorInfo{error, {}}));
}

Task<LoginEitherResult<AccountDetails>> RefusedEither(LoginError error = LoginError::Preconditions)
{
    return Task<LoginEitherResult<AccountDetails>>::FromResult(
        LoginEitherResult<AccountDetails>::Error(LoginEither::Right(LoginErrorInfo{error, {}})));
}

LoginCredentials SsoLogin(const SsoToken& token)
{
    return LoginCredentials{AuthenticationMethod::CorvaneSso, std::nullopt, token.Token, std::nullopt};
}

} // namespace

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
                                                std::move(loginChannels), true))
{}

bool AuthenticationFlow::IsUsable() const
{
    return static_cast<bool>(Core::Preconditions::False(_isDisposed || !_context, "isDisposed"));
}

Task<LoginResult<AccountDetails>> AuthenticationFlow::Login(bool frictionlessRecover)
{
    if (!IsUsable())
        return Refused();
    if (const auto stored = _context->AccountStore()->GetLastUsedAccount())
        return Converted(_context->Launcher().LoginAccount(stored, std::nullopt));
    return LoginNew(frictionlessRecover);
}

Task<LoginResult<AccountDetails>> AuthenticationFlow::Login(std::optional<AccountDetails> accountDetails)
{
    if (!IsUsable())
        return Refused();
    return Converted(_context->Launcher().LoginAccount(std::move(accountDetails), std::nullopt));
}

Task<LoginResult<AccountDetails>> AuthenticationFlow::Login(AuthenticationMethod method,
                                                            bool createGameAccountIfNotFound)
{
    if (!IsUsable())
        return Refused();
    return Converted(_context->Launcher().Login(method, createGameAccountIfNotFound));
}

Task<LoginResult<AccountDetails>> AuthenticationFlow::Login(std::optional<SsoToken> ssoToken,
                                                            bool createGameAccountIfNotFound)
{
    Core::MultiPreconditions checks;
    checks.False(_isDisposed || !_context, "isDisposed");
    checks.NotNullStruct(ssoToken, "ssoToken");
    if (!checks.IsSuccessful())
        return Refused();
    return Converted(_context->Launcher().CreateOrRecoverAccount(SsoLogin(*ssoToken), createGameAccountIfNotFound));
}

Task<LoginResult<AccountDetails>> AuthenticationFlow::Login(std::optional<LoginCredentials> loginCredentials,
                                                            bool createGameAccountIfNotFound)
{
    Core::MultiPreconditions checks;
    checks.False(_isDisposed || !_context, "isDisposed");
    checks.NotNullStruct(loginCredentials, "loginCredentials");
    if (!checks.IsSuccessful())
        return Refused();
    if (IsCorvaneEmailAccount(loginCredentials->Type) && HasNoSecret(*loginCredentials))
        return Converted(_context->Launcher().CreateOrRecoverAccountWithEmail(std::move(loginCredentials),
                                                                              createGameAccountIfNotFound));
    return Converted(
        _context->Launcher().CreateOrRecoverAccount(std::move(loginCredentials), createGameAccountIfNotFound));
}

Task<LoginResult<AccountDetails>> AuthenticationFlow::LoginNew(bool frictionlessRecover)
{
    if (!IsUsable())
        return Refused();
    if (frictionlessRecover && _context->Settings()->HandleFrictionlessRecovery())
        return Converted(_context->Launcher().FrictionlessAuthentication());
    return Converted(_context->Launcher().CreateNewAccount(std::nullopt, std::nullopt));
}

Task<LoginResult<AccountDetails>> AuthenticationFlow::LoginExisting()
{
    if (!IsUsable())
        return Refused();
    if (const auto stored = _context->AccountStore()->GetLastUsedAccount())
        return Login(stored);
    return Refused(LoginError::NoLoginAvailable);
}

Task<LoginEitherResult<AccountDetails>> AuthenticationFlow::Attach(AuthenticationMethod method)
{
    if (!IsUsable())
        return RefusedEither();
    return ConvertedEither(_context->Launcher().Attach(method, Services::AuthContext::Recover));
}

Task<LoginEitherResult<AccountDetails>> AuthenticationFlow::Attach(std::optional<SsoToken> ssoToken)
{
    if (_context && _context->Impersonating())
        return RefusedEither(LoginError::Impersonating);
    Core::MultiPreconditions checks;
    checks.True(_context && _context->Account(), "_accountDetails");
    checks.NotNullStruct(ssoToken, "ssoToken");
    checks.False(_isDisposed || !_context, "isDisposed");
    if (!checks.IsSuccessful())
        return RefusedEither();
    // A conflict is the caller's to settle: it arrives as the left side.
    return ConvertedEither(_context->Launcher().AttachByCredentials(SsoLogin(*ssoToken), std::nullopt));
}

Task<Core::Result<AccountDetails, ImpersonateError>>
AuthenticationFlow::Impersonate(std::optional<AccountImpersonated> impersonated)
{
    if (!_context)
        co_return Core::Result<AccountDetails, ImpersonateError>::Error(ImpersonateError::Preconditions);
    co_return ToImpersonateResult(co_await _context->Launcher().Impersonate(std::move(impersonated)));
}

Task<LoginResult<AccountDetails>>
AuthenticationFlow::RecoverWithCredentials(std::optional<InstallCredentials> credentials)
{
    if (!_context)
        return Refused();
    return Converted(_context->Launcher().RecoverWithCredentials(std::move(credentials)));
}

Task<LoginEitherResult<AccountDetails>> AuthenticationFlow::UpdateEmail()
{
    if (!IsUsable())
        co_return co_await RefusedEither();
    const auto callbacks = _context->Settings()->AuthFlowCallbacksLegacy();
    if (!Core::Preconditions::NotNull(callbacks, "AuthFlowCallbacksLegacy"))
        co_return co_await RefusedEither();
    const std::weak_ptr<AuthenticationFlowContext> weak = _context;
    const auto flow = New<Impl::CorvaneAccountLoginFlow>(
        AuthenticationMethod::CorvaneEmailUnverified, _context->Tracking(), true, [weak](LoginCredentials credentials) {
            if (const auto live = weak.lock())
                return live->Launcher().UpdateEmail(std::move(credentials));
            return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::EmailUpdate)));
        });
    const auto completion = flow->CompletionTask();
    callbacks->OnPromptEmailChange(flow);
    co_return ToLoginEitherResult(co_await completion);
}

Task<Core::Result<AccountDetails, VerifyErrorInfo>> AuthenticationFlow::VerifyAccount()
{
    if (!IsUsable())
        co_return Core::Result<AccountDetails, VerifyErrorInfo>::Error(VerifyErrorInfo{VerifyError::Preconditions, {}});
    co_return ToVerifyResult(co_await _context->Launcher().VerifyAccount());
}

Task<Core::Result<LogoutError>> AuthenticationFlow::Logout()
{
    if (!_context)
        co_return Core::Result<LogoutError>::Error(LogoutError::Preconditions);
    const CommandStatus result = co_await _context->Launcher().Logout(false, false);
    if (result.IsSuccessful())
        co_return Core::Result<LogoutError>::Success();
    co_return Core::Result<LogoutError>::Error(ToLogoutError(ErrorOf(result).Error));
}

LoginChannels AuthenticationFlow::Channels() const
{
    return _context ? _context->Channels() : LoginChannels{};
}

std::optional<AccountDetails> AuthenticationFlow::Account() const
{
    return _context ? _context->Account() : std::nullopt;
}

Task<LoginResult<Services::SecurityLoginCredentials>>
AuthenticationFlow::ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                                             std::optional<LoginCredentials> loginCredentials)
{
    using Result = LoginResult<Services::SecurityLoginCredentials>;
    if (!IsUsable())
        co_return Result::Error(LoginErrorInfo{LoginError::Preconditions, {}});
    co_return ToLoginResult(co_await _context->ResolveSecurityChallenge(std::move(info), std::move(loginCredentials)));
}

void AuthenticationFlow::SaveAndSetSession(const AccountDetails& accountDetails)
{
    if (_context)
        _context->SaveAndSetSession(accountDetails);
}

void AuthenticationFlow::Dispose(bool disposing)
{
    if (_isDisposed || !disposing)
        return;
    if (_context)
        _context->Dispose();
    _isDisposed = true;
}

} // namespace Corvane::Authentication

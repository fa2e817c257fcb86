#include "Packages/CorvaneAuthentication/CommandLauncher.h"

#include "Packages/CorvaneAuthentication/AttachByCredentialsCommand.h"
#include "Packages/CorvaneAuthentication/AttachCommand.h"
#include "Packages/CorvaneAuthentication/AttachEmailCommand.h"
#include "Packages/CorvaneAuthentication/AttributeEmailCommand.h"
#include "Packages/CorvaneAuthentication/CreateNewAccountCommand.h"
#include "Packages/CorvaneAuthentication/CreateOrRecoverAccountCommand.h"
#include "Packages/CorvaneAuthentication/CreateOrRecoverAccountWithEmailCommand.h"
#include "Packages/CorvaneAuthentication/DetachCommand.h"
#include "Packages/CorvaneAuthentication/FetchAccountDetailsCommand.h"
#include "Packages/CorvaneAuthentication/FrictionlessAuthenticationCommand.h"
#include "Packages/CorvaneAuthentication/HandleAttachConflictCommand.h"
#include "Packages/CorvaneAuthentication/ImpersonateCommand.h"
#include "Packages/CorvaneAuthentication/InitEmailAuthCommand.h"
#include "Packages/CorvaneAuthentication/InvalidateTokensCommand.h"
#include "Packages/CorvaneAuthentication/LoginAccountCommand.h"
#include "Packages/CorvaneAuthentication/LoginCommand.h"
#include "Packages/CorvaneAuthentication/LogoutCommand.h"
#include "Packages/CorvaneAuthentication/PromptAuthCodeLoopCommand.h"
#include "Packages/CorvaneAuthentication/PromptConfirmAccountCreationCommand.h"
#include "Packages/CorvaneAuthentication/PromptConfirmAuthCodeLoopCommand.h"
#include "Packages/CorvaneAuthentication/PromptEmailVerificationCommand.h"
#include "Packages/CorvaneAuthentication/RecoverExistingAccountCommand.h"
#include "Packages/CorvaneAuthentication/RecoverWithCredentialsCommand.h"
#include "Packages/CorvaneAuthentication/ResolveEmailAuthSecurityChallengeCommand.h"
#include "Packages/CorvaneAuthentication/ResolveSecurityChallengeCommand.h"
#include "Packages/CorvaneAuthentication/UpdateEmailCommand.h"
#include "Packages/CorvaneAuthentication/VerifyAccountCommand.h"
#include "Packages/CorvaneAuthentication/VerifyEmailCommand.h"
#include "Packages/CorvaneAuthentication/VerifyEmailLinkOrCodeCommand.h"

namespace Corvane::Authentication {

using namespace Command;

std::shared_ptr<AuthenticationFlowContext> CommandLauncher::Context() const
{
    return std::dynamic_pointer_cast<AuthenticationFlowContext>(_context.shared_from_this());
}

CommandTask<AccountDetails>
CommandLauncher::CreateNewAccount(std::optional<LoginCredentials> loginCredentials,
                                  std::optional<Services::SecurityLoginCredentials> securityLogin)
{
    return New<CreateNewAccountCommand>(std::move(loginCredentials), std::move(securityLogin))->Execute(Context());
}

CommandTask<AccountDetails>
CommandLauncher::LoginAccount(std::optional<AccountDetails> accountToLogin,
                              std::optional<Services::SecurityLoginCredentials> securityLogin)
{
    return New<LoginAccountCommand>(std::move(accountToLogin), std::move(securityLogin))->Execute(Context());
}

CommandTask<AccountDetails>
CommandLauncher::RecoverWithCredentials(std::optional<InstallCredentials> installCredentials)
{
    return New<RecoverWithCredentialsCommand>(std::move(installCredentials))->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::InvalidateTokens(bool saveNewToken)
{
    return New<InvalidateTokensCommand>(saveNewToken)->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::Impersonate(std::optional<AccountImpersonated> account)
{
    return New<ImpersonateCommand>(std::move(account))->Execute(Context());
}

Task<CommandStatus> CommandLauncher::Logout(bool silent, bool allDevices)
{
    const CommandResult<Core::Unit> result = co_await New<LogoutCommand>(silent, allDevices)->Execute(Context());
    if (result.IsSuccessful())
        co_return CommandStatus::Success();
    co_return CommandStatus::Error(result.ErrorInfo());
}

CommandTask<Services::SecurityLoginCredentials>
CommandLauncher::ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                                          std::optional<LoginCredentials> loginCredentials)
{
    return New<ResolveSecurityChallengeCommand>(std::move(info), std::move(loginCredentials))->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::Attach(AuthenticationMethod method, Services::AuthContext context)
{
    return New<AttachCommand>(method, context)->Execute(Context());
}

CommandTask<AccountDetails>
CommandLauncher::AttachByCredentials(std::optional<LoginCredentials> loginCredentials,
                                     std::optional<Services::SecurityLoginCredentials> securityLogin)
{
    return New<AttachByCredentialsCommand>(std::move(loginCredentials), std::move(securityLogin))->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::HandleAttachConflict(std::optional<IdentityErrorInfo> errorInfo,
                                                                  AuthenticationMethod method)
{
    return New<HandleAttachConflictCommand>(std::move(errorInfo), method)->Execute(Context());
}

CommandTask<AccountDetails>
CommandLauncher::RecoverExistingAccount(std::optional<LoginCredentials> loginCredentials,
                                        std::optional<Services::SecurityLoginCredentials> securityLogin,
                                        bool createGameAccountIfNotFound)
{
    return New<RecoverExistingAccountCommand>(std::move(loginCredentials), std::move(securityLogin),
                                              createGameAccountIfNotFound)
        ->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::CreateOrRecoverAccount(std::optional<LoginCredentials> loginCredentials,
                                                                    bool createGameAccountIfNotFound)
{
    return New<CreateOrRecoverAccountCommand>(std::move(loginCredentials), createGameAccountIfNotFound)
        ->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::Login(AuthenticationMethod method, bool createGameAccountIfNotFound)
{
    return New<LoginCommand>(method, createGameAccountIfNotFound)->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::FetchAccountDetails(std::optional<LoginCredentials> loginCredentials)
{
    return New<FetchAccountDetailsCommand>(std::move(loginCredentials))->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::Detach(AuthenticationMethod method)
{
    return New<DetachCommand>(method)->Execute(Context());
}

CommandTask<Services::InitEmailAuthResult> CommandLauncher::InitEmailAuth(std::string email,
                                                                          Services::AuthContext context,
                                                                          std::string actionName,
                                                                          std::optional<std::string> captchaToken)
{
    return New<InitEmailAuthCommand>(std::move(email), context, std::move(actionName), std::move(captchaToken))
        ->Execute(Context());
}

CommandTask<LoginCredentials> CommandLauncher::PromptEmailVerification(std::string email, Services::AuthContext context)
{
    return New<PromptEmailVerificationCommand>(std::move(email), context)->Execute(Context());
}

CommandTask<OptInChoice> CommandLauncher::PromptConfirmAccountCreation(LoginCredentials loginCredentials,
                                                                       bool accountExists)
{
    return New<PromptConfirmAccountCreationCommand>(std::move(loginCredentials), accountExists)->Execute(Context());
}

CommandTask<EmailVerificationResult> CommandLauncher::VerifyEmail(std::string email, Services::AuthContext context)
{
    return New<VerifyEmailCommand>(std::move(email), context)->Execute(Context());
}

CommandTask<AccountDetails>
CommandLauncher::CreateOrRecoverAccountWithEmail(std::optional<LoginCredentials> loginCredentials,
                                                 bool createGameAccountIfNotFound)
{
    return New<CreateOrRecoverAccountWithEmailCommand>(std::move(loginCredentials), createGameAccountIfNotFound)
        ->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::AttachEmail(std::optional<LoginCredentials> loginCredentials,
                                                         Services::AuthContext context)
{
    return New<AttachEmailCommand>(std::move(loginCredentials), context)->Execute(Context());
}

CommandTask<Services::SecurityLoginCredentials>
CommandLauncher::ResolveEmailAuthSecurityChallenge(std::optional<std::string> email)
{
    return New<ResolveEmailAuthSecurityChallengeCommand>(std::move(email))->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::FrictionlessAuthentication()
{
    return New<FrictionlessAuthenticationCommand>()->Execute(Context());
}

CommandTask<LoginCredentials> CommandLauncher::PromptAuthCodeLoop(std::string emailAddress,
                                                                  Services::AuthContext context)
{
    return New<PromptAuthCodeLoopCommand>(std::move(emailAddress), context)->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::VerifyEmailLinkOrCode(std::optional<Services::VerificationMethod> method,
                                                                   LoginCredentials loginCredentials,
                                                                   Services::AuthContext context)
{
    return New<VerifyEmailLinkOrCodeCommand>(method, std::move(loginCredentials), context)->Execute(Context());
}

CommandTask<LoginCredentials> CommandLauncher::PromptConfirmAuthCodeLoop(std::string emailAddress)
{
    return New<PromptConfirmAuthCodeLoopCommand>(std::move(emailAddress))->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::UpdateEmail(std::optional<LoginCredentials> loginCredentials)
{
    return New<UpdateEmailCommand>(std::move(loginCredentials))->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::AttributeEmail()
{
    return New<AttributeEmailCommand>()->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::VerifyAccount()
{
    return New<VerifyAccountCommand>()->Execute(Context());
}

CommandTask<AccountDetails> CommandLauncher::HandleConflictOf(CommandTask<AccountDetails> attach,
                                                              AuthenticationMethod method)
{
    const std::shared_ptr<AuthenticationFlowContext> context = Context();
    CommandResult<AccountDetails> result = co_await attach;
    if (!result.IsSuccessful()) {
        const IdentityErrorInfo error = AuthenticationFlowUtils::ErrorOf(result);
        if (error.Error == IdentityError::AttachConflict)
            co_return co_await context->Launcher().HandleAttachConflict(error, method);
    }
    co_return result;
}

CommandTask<AccountDetails> CommandLauncher::AttachAndHandleConflict(AuthenticationMethod method, Services::AuthContext)
{
    // The attach always runs in the recovery context, whatever the caller's.
    return HandleConflictOf(Attach(method, Services::AuthContext::Recover), method);
}

CommandTask<AccountDetails>
CommandLauncher::AttachByCredentialsAndHandleConflict(std::optional<LoginCredentials> loginCredentials,
                                                      std::optional<Services::SecurityLoginCredentials>)
{
    return HandleConflictOf(AttachByCredentials(std::move(loginCredentials), std::nullopt),
                            AuthenticationMethod::CorvaneSso);
}

} // namespace Corvane::Authentication

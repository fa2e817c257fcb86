#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"

#include <memory>

namespace Corvane::Authentication {

class AuthenticationFlowContext;

/// Runs every identity operation as a command against its flow context. Each launch makes a new command that lives
/// until its task completes.
class CommandLauncher
{
public:
    explicit CommandLauncher(AuthenticationFlowContext& context) : _context(context) {}

    CommandTask<AccountDetails> CreateNewAccount(std::optional<LoginCredentials> loginCredentials,
                                                 std::optional<Services::SecurityLoginCredentials> securityLogin);
    CommandTask<AccountDetails> LoginAccount(std::optional<AccountDetails> accountToLogin,
                                             std::optional<Services::SecurityLoginCredentials> securityLogin);
    CommandTask<AccountDetails> RecoverWithCredentials(std::optional<InstallCredentials> installCredentials);
    CommandTask<AccountDetails> InvalidateTokens(bool saveNewToken);
    CommandTask<AccountDetails> Impersonate(std::optional<AccountImpersonated> account);
    Task<CommandStatus> Logout(bool silent, bool allDevices);
    CommandTask<Services::SecurityLoginCredentials>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials);
    CommandTask<AccountDetails> Attach(AuthenticationMethod method, Services::AuthContext context);
    CommandTask<AccountDetails> AttachByCredentials(std::optional<LoginCredentials> loginCredentials,
                                                    std::optional<Services::SecurityLoginCredentials> securityLogin);
    CommandTask<AccountDetails> HandleAttachConflict(std::optional<IdentityErrorInfo> errorInfo,
                                                     AuthenticationMethod method);
    CommandTask<AccountDetails> RecoverExistingAccount(std::optional<LoginCredentials> loginCredentials,
                                                       std::optional<Services::SecurityLoginCredentials> securityLogin,
                                                       bool createGameAccountIfNotFound);
    CommandTask<AccountDetails> CreateOrRecoverAccount(std::optional<LoginCredentials> loginCredentials,
                                                       bool createGameAccountIfNotFound);
    CommandTask<AccountDetails> Login(AuthenticationMethod method, bool createGameAccountIfNotFound);
    CommandTask<AccountDetails> FetchAccountDetails(std::optional<LoginCredentials> loginCredentials);
    CommandTask<AccountDetails> Detach(AuthenticationMethod method);
    CommandTask<Services::InitEmailAuthResult> InitEmailAuth(std::string email, Services::AuthContext context,
                                                             std::string actionName,
                                                             std::optional<std::string> captchaToken);
    CommandTask<LoginCredentials> PromptEmailVerification(std::string email, Services::AuthContext context);
    CommandTask<OptInChoice> PromptConfirmAccountCreation(LoginCredentials loginCredentials, bool accountExists);
    CommandTask<EmailVerificationResult> VerifyEmail(std::string email, Services::AuthContext context);
    CommandTask<AccountDetails> CreateOrRecoverAccountWithEmail(std::optional<LoginCredentials> loginCredentials,
                                                                bool createGameAccountIfNotFound);
    CommandTask<AccountDetails> AttachEmail(std::optional<LoginCredentials> loginCredentials,
                                            Services::AuthContext context);
    CommandTask<Services::SecurityLoginCredentials> ResolveEmailAuthSecurityChallenge(std::optional<std::string> email);
    CommandTask<AccountDetails> FrictionlessAuthentication();
    CommandTask<LoginCredentials> PromptAuthCodeLoop(std::string emailAddress, Services::AuthContext context);
    CommandTask<AccountDetails> VerifyEmailLinkOrCode(std::optional<Services::VerificationMethod> method,
                                                      LoginCredentials loginCredentials, Services::AuthContext context);
    CommandTask<AccountDetails> VerifyAccount();
    CommandTask<AccountDetails> AttributeEmail();
    CommandTask<LoginCredentials> PromptConfirmAuthCodeLoop(std::string emailAddress);
    CommandTask<AccountDetails> UpdateEmail(std::optional<LoginCredentials> loginCredentials);
    /// Attaches in the recovery context and offers a conflict to the app.
    CommandTask<AccountDetails> AttachAndHandleConflict(AuthenticationMethod method, Services::AuthContext context);
    /// Attaches the credentials and offers a conflict to the app as one of the shared sign-in.
    CommandTask<AccountDetails>
    AttachByCredentialsAndHandleConflict(std::optional<LoginCredentials> loginCredentials,
                                         std::optional<Services::SecurityLoginCredentials> securityLogin);

private:
    std::shared_ptr<AuthenticationFlowContext> Context() const;
    CommandTask<AccountDetails> HandleConflictOf(CommandTask<AccountDetails> attach, AuthenticationMethod method);

    AuthenticationFlowContext& _context;
};

} // namespace Corvane::Authentication

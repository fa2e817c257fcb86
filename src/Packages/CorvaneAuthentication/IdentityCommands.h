#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Runtime/Exception.h"

namespace Corvane::Authentication::Command {

/// One identity operation run once against a flow context. `Execute` checks that the context is live and turns a
/// cancellation or an unexpected exception of the body into an error of the command's category.
template <class T> class IdentityCommandBase : public Object
{
public:
    CommandTask<T> Execute(std::shared_ptr<AuthenticationFlowContext> context)
    {
        _context = std::move(context);
        if (!CheckStandardPreconditions())
            co_return CommandResult<T>::Error(PreconditionError());
        try {
            co_return co_await OnExecute();
        } catch (const CanceledException&) {
            co_return CommandResult<T>::Error(CanceledOperationError(), "Operation Canceled", nullptr,
                                              std::current_exception());
        } catch (...) {
            co_return CommandResult<T>::Error(ExceptionError(), "Unexpected Exception", nullptr,
                                              std::current_exception());
        }
    }

protected:
    virtual IdentityErrorCategory ErrorCategory() const = 0;
    virtual CommandTask<T> OnExecute() = 0;

    bool CheckStandardPreconditions() const
    {
        Core::MultiPreconditions checks;
        checks.NotNull(_context, "context");
        if (_context)
            checks.False(_context->IsDisposed(), "IsDisposed");
        return checks.IsSuccessful();
    }
    IdentityErrorInfo PreconditionError() const { return {IdentityError::Preconditions, ErrorCategory()}; }
    IdentityErrorInfo CanceledOperationError() const { return {IdentityError::Canceled, ErrorCategory()}; }
    IdentityErrorInfo ExceptionError() const { return {IdentityError::Unknown, ErrorCategory()}; }

    /// The context of the run; throws before `Execute`.
    AuthenticationFlowContext& Context() const
    {
        if (!_context)
            throw InvalidOperationException("The command is not running");
        return *_context;
    }
    /// For what outlives the run (a prompt that the app may keep): the context without keeping it alive.
    std::weak_ptr<AuthenticationFlowContext> WeakContext() const { return _context; }
    AuthenticationFlowTrackingBase& Tracking() const { return *Context().Tracking(); }
    Services::IdentityServiceBase& IdentityService() const { return *Context().IdentityService(); }
    const AuthenticationFlowSettings& Settings() const { return *Context().Settings(); }

private:
    std::shared_ptr<AuthenticationFlowContext> _context;
};

class CreateNewAccountCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    CreateNewAccountCommand(std::optional<LoginCredentials> loginCredentials,
                            std::optional<Services::SecurityLoginCredentials> securityLogin) :
        _loginCredentials(std::move(loginCredentials)), _securityLoginCredentials(std::move(securityLogin))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountCreation; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    void Track(TrackPromptAction action, ContextOrError context = std::nullopt) const;

    std::optional<LoginCredentials> _loginCredentials;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
};

class LoginAccountCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    LoginAccountCommand(std::optional<AccountDetails> account,
                        std::optional<Services::SecurityLoginCredentials> securityLogin) :
        _account(std::move(account)), _securityLoginCredentials(std::move(securityLogin))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<AccountDetails> _account;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
};

class RecoverWithCredentialsCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit RecoverWithCredentialsCommand(std::optional<InstallCredentials> installCredentials) :
        _installCredentials(std::move(installCredentials))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountRecovery; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<InstallCredentials> _installCredentials;
};

class InvalidateTokensCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit InvalidateTokensCommand(bool saveNewToken) : _saveNewToken(saveNewToken) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::InvalidateTokens; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    bool _saveNewToken = false;
};

class ImpersonateCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit ImpersonateCommand(std::optional<AccountImpersonated> account) : _impersonatedAccount(std::move(account))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Impersonation; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<AccountImpersonated> _impersonatedAccount;
};

class LogoutCommand final : public IdentityCommandBase<Core::Unit>
{
public:
    LogoutCommand(bool silent, bool allDevices) : _silent(silent), _allDevices(allDevices) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Logout; }
    CommandTask<Core::Unit> OnExecute() override;

private:
    bool _silent = false;
    bool _allDevices = false;
};

class ResolveSecurityChallengeCommand final : public IdentityCommandBase<Services::SecurityLoginCredentials>
{
public:
    ResolveSecurityChallengeCommand(std::optional<Services::SecurityChallengeInfo> info,
                                    std::optional<LoginCredentials> loginCredentials) :
        _securityChallengeInfo(std::move(info)), _loginCredentials(std::move(loginCredentials))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::SecurityChallenge; }
    CommandTask<Services::SecurityLoginCredentials> OnExecute() override;

private:
    CommandTask<Services::SecurityLoginCredentials> SolveCaptcha();

    std::optional<Services::SecurityChallengeInfo> _securityChallengeInfo;
    std::optional<LoginCredentials> _loginCredentials;
};

class AttachByCredentialsCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    AttachByCredentialsCommand(std::optional<LoginCredentials> loginCredentials,
                               std::optional<Services::SecurityLoginCredentials> securityLogin) :
        _loginCredentials(std::move(loginCredentials)), _securityLoginCredentials(std::move(securityLogin))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
};

class AttachCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    AttachCommand(AuthenticationMethod method, Services::AuthContext context) :
        _authMethod(method), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    AuthenticationMethod _authMethod;
    Services::AuthContext _authContext;
};

class HandleAttachConflictCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    HandleAttachConflictCommand(std::optional<IdentityErrorInfo> errorInfo, AuthenticationMethod method) :
        _errorInfo(std::move(errorInfo)), _authMethod(method)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<IdentityErrorInfo> _errorInfo;
    AuthenticationMethod _authMethod;
};

class RecoverExistingAccountCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    RecoverExistingAccountCommand(std::optional<LoginCredentials> loginCredentials,
                                  std::optional<Services::SecurityLoginCredentials> securityLogin,
                                  bool createGameAccountIfNotFound) :
        _loginCredentials(std::move(loginCredentials)), _securityLoginCredentials(std::move(securityLogin)),
        _createGameAccountIfNotFound(createGameAccountIfNotFound)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountRecovery; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
    bool _createGameAccountIfNotFound = false;
};

class CreateOrRecoverAccountCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    CreateOrRecoverAccountCommand(std::optional<LoginCredentials> loginCredentials, bool createGameAccountIfNotFound) :
        _loginCredentials(std::move(loginCredentials)), _createGameAccountIfNotFound(createGameAccountIfNotFound)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountCreation; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    bool _createGameAccountIfNotFound = false;
};

class LoginCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    LoginCommand(AuthenticationMethod method, bool createGameAccountIfNotFound) :
        _authMethod(method), _createGameAccountIfNotFound(createGameAccountIfNotFound)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    AuthenticationMethod _authMethod;
    bool _createGameAccountIfNotFound = false;
};

class FetchAccountDetailsCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit FetchAccountDetailsCommand(std::optional<LoginCredentials> loginCredentials) :
        _loginCredentials(std::move(loginCredentials))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
};

class DetachCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit DetachCommand(AuthenticationMethod method) : _authMethod(method) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Detach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    AuthenticationMethod _authMethod;
};

class InitEmailAuthCommand final : public IdentityCommandBase<Services::InitEmailAuthResult>
{
public:
    InitEmailAuthCommand(std::string email, Services::AuthContext context, std::string actionName,
                         std::optional<std::string> captchaToken) :
        _email(std::move(email)), _authContext(context), _actionName(std::move(actionName)),
        _captchaToken(std::move(captchaToken))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<Services::InitEmailAuthResult> OnExecute() override;

private:
    std::string _email;
    Services::AuthContext _authContext;
    std::string _actionName;
    std::optional<std::string> _captchaToken;
};

/// Asks the player for the code sent to an address and answers the e-mail token's credentials.
class PromptEmailVerificationCommand final : public IdentityCommandBase<LoginCredentials>
{
public:
    PromptEmailVerificationCommand(std::string email, Services::AuthContext context) :
        _email(std::move(email)), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<LoginCredentials> OnExecute() override;

public:
    /// The prompt's delegates.
    Task<V2::CredentialsResult> Submit(LoginCredentials credentials);
    Task<V2::CodeStatus> RequestAuthCode();

private:
    std::string _email;
    Services::AuthContext _authContext;
};

class PromptConfirmAccountCreationCommand final : public IdentityCommandBase<OptInChoice>
{
public:
    PromptConfirmAccountCreationCommand(LoginCredentials loginCredentials, bool accountExists) :
        _loginCredentials(std::move(loginCredentials)), _accountExists(accountExists)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountCreation; }
    CommandTask<OptInChoice> OnExecute() override;

private:
    LoginCredentials _loginCredentials;
    bool _accountExists = false;
};

class VerifyEmailCommand final : public IdentityCommandBase<EmailVerificationResult>
{
public:
    VerifyEmailCommand(std::string email, Services::AuthContext context) :
        _email(std::move(email)), _authContext(context),
        _actionName(context == Services::AuthContext::CreateOrRecover ? "Login" : "Attach"),
        _accountExists(context != Services::AuthContext::CreateOrRecover)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<EmailVerificationResult> OnExecute() override;

private:
    std::string _email;
    Services::AuthContext _authContext;
    std::string _actionName;
    bool _accountExists = false;
};

class CreateOrRecoverAccountWithEmailCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    CreateOrRecoverAccountWithEmailCommand(std::optional<LoginCredentials> loginCredentials,
                                           bool createGameAccountIfNotFound) :
        _loginCredentials(std::move(loginCredentials)), _createGameAccountIfNotFound(createGameAccountIfNotFound)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountCreation; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    bool _createGameAccountIfNotFound = false;
};

class AttachEmailCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    AttachEmailCommand(std::optional<LoginCredentials> loginCredentials, Services::AuthContext context) :
        _loginCredentials(std::move(loginCredentials)), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    Services::AuthContext _authContext;
};

class ResolveEmailAuthSecurityChallengeCommand final : public IdentityCommandBase<Services::SecurityLoginCredentials>
{
public:
    explicit ResolveEmailAuthSecurityChallengeCommand(std::optional<std::string> email) : _email(std::move(email)) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AuthenticationSecret; }
    CommandTask<Services::SecurityLoginCredentials> OnExecute() override;

private:
    std::optional<std::string> _email;
};

/// Asks the player for the code of an account login and answers the proven credentials; empty ones when the player
/// cancelled.
class PromptAuthCodeLoopCommand final : public IdentityCommandBase<LoginCredentials>
{
public:
    PromptAuthCodeLoopCommand(std::string emailAddress, Services::AuthContext context) :
        _emailAddress(std::move(emailAddress)), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AuthenticationSecret; }
    CommandTask<LoginCredentials> OnExecute() override;

public:
    /// The prompt's delegates.
    Task<V2::CredentialsResult> Submit(LoginCredentials credentials);
    Task<V2::CodeStatus> RequestAuthCode();

private:
    std::string _emailAddress;
    Services::AuthContext _authContext;
};

class VerifyEmailLinkOrCodeCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    VerifyEmailLinkOrCodeCommand(std::optional<Services::VerificationMethod> method, LoginCredentials loginCredentials,
                                 Services::AuthContext context) :
        _verificationMethod(method), _loginCredentials(std::move(loginCredentials)), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<Services::VerificationMethod> _verificationMethod;
    LoginCredentials _loginCredentials;
    Services::AuthContext _authContext;
};

/// Asks the player for the code that confirms a new address, and confirms the change with it.
class PromptConfirmAuthCodeLoopCommand final : public IdentityCommandBase<LoginCredentials>
{
public:
    explicit PromptConfirmAuthCodeLoopCommand(std::string emailAddress) : _emailAddress(std::move(emailAddress)) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AuthenticationSecret; }
    CommandTask<LoginCredentials> OnExecute() override;

public:
    /// The prompt's delegates.
    Task<V2::CredentialsResult> Submit(LoginCredentials credentials);
    Task<V2::CodeStatus> RequestAuthCode();

private:
    std::string _emailAddress;
};

class UpdateEmailCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit UpdateEmailCommand(std::optional<LoginCredentials> loginCredentials) :
        _loginCredentials(std::move(loginCredentials))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailUpdate; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
};

class VerifyAccountCommand final : public IdentityCommandBase<AccountDetails>
{
protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<AccountDetails> OnExecute() override;
};

/// Attributes the player's e-mail address to this game: by attaching one when the account has none, else by
/// confirming (and proving, when unverified) or changing the address the player gives.
class AttributeEmailCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    /// The submit of the attribution prompt.
    CommandTask<AccountDetails> OnAttributionSubmit(LoginCredentials loginCredentials);

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailAttribution; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    Task<> EmailAttributionComplete(std::string email, bool createOrAttach);
    CommandResult<AccountDetails> Recategorised(const CommandStatus& failed) const;
};

class FrictionlessAuthenticationCommand final : public IdentityCommandBase<AccountDetails>
{
protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;
};

} // namespace Corvane::Authentication::Command

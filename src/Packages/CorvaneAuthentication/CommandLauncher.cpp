#include "Packages/CorvaneAuthentication/CommandLauncher.h"

#include "Packages/CorvaneAuthentication/IdentityCommands.h"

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

} // namespace Corvane::Authentication

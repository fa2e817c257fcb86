#include "Packages/CorvaneAuthentication/CreateOrRecoverAccountCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> CreateOrRecoverAccountCommand::OnExecute()
{
    // Without credentials, the recovery refuses them as its precondition; anything else is an unexpected failure.
    if (!_createGameAccountIfNotFound)
        co_return co_await Context().Launcher().RecoverExistingAccount(_loginCredentials, std::nullopt, false);
    if (!_loginCredentials)
        throw InvalidOperationException("Create or recover without login credentials");
    const LoginCredentials login = *_loginCredentials;
    if (login.Type == AuthenticationMethod::CorvaneEmailUnverified)
        co_return co_await Context().Launcher().CreateNewAccount(login, std::nullopt);
    const auto exists = co_await IdentityService().GameAccountExists(login);
    if (!exists.IsSuccessful()) {
        const IdentityServiceError error = exists.ErrorValue();
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, ErrorCategory(),
            Runtime::Format("GameAccountExists() request failed: {0}", EnumName(error.Category)), login));
    }
    if (exists.SuccessValue().value_or(false)) {
        Tracking().FlowStep(login.Type, TrackFlowState::AccountRecovery, TrackPromptAction::View);
        co_return co_await Context().Launcher().RecoverExistingAccount(login, std::nullopt, true);
    }
    co_return co_await Context().Launcher().CreateNewAccount(login, std::nullopt);
}

} // namespace Corvane::Authentication::Command

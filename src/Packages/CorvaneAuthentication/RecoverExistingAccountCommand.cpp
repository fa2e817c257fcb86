#include "Packages/CorvaneAuthentication/RecoverExistingAccountCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

CommandTask<AccountDetails> RecoverExistingAccountCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_loginCredentials, "loginCredentials"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const LoginCredentials login = *_loginCredentials;
    const auto track = [this, type = login.Type](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(type, TrackFlowState::AccountRecovery, action, std::move(context));
    };
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(login.Type) && AuthenticationFlowUtils::HasNoSecret(login)) {
        track(TrackPromptAction::Fail, "Invalid login credentials");
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::Unknown, ErrorCategory(), "Invalid login credentials for account recovery.", login));
    }
    track(TrackPromptAction::Submit);
    const auto recovered = co_await IdentityService().Recover(login, Settings().Locale(), std::nullopt, std::nullopt,
                                                              _securityLoginCredentials, Settings().CustomAttributes());
    if (recovered.IsSuccessful() && recovered.SuccessValue()) {
        track(TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::From(*recovered.SuccessValue(), std::nullopt));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = recovered.IsSuccessful() ? EmptyAnswer() : recovered.ErrorValue();
    if (error.Category == C::NotFound && _createGameAccountIfNotFound)
        co_return co_await Context().Launcher().CreateNewAccount(login, _securityLoginCredentials);
    if (error.Category == C::SecurityChallenge) {
        const auto resolved = co_await Context().ResolveSecurityChallenge(ChallengeOf(error), std::nullopt);
        if (resolved.IsSuccessful()) {
            track(TrackPromptAction::Cancel);
            co_return co_await Context().Launcher().RecoverExistingAccount(login, resolved.SuccessValue(), false);
        }
        const IdentityErrorInfo info = AuthenticationFlowUtils::ErrorOf(resolved);
        track(TrackPromptAction::Fail, info.Message);
        co_return CommandResult<AccountDetails>::Error(info);
    }
    const std::string name = EnumName(error.Category);
    track(TrackPromptAction::Fail, name);
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
        error, ErrorCategory(), "Error while attempting to recover the account: " + name, login));
}

} // namespace Corvane::Authentication::Command

#include "Packages/CorvaneAuthentication/LoginAccountCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

CommandTask<AccountDetails> LoginAccountCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_account, "accountToLogin"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const AccountDetails account = *_account;
    Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Submit);
    const auto refreshed = co_await IdentityService().RefreshToken(
        account.Install, account.Token, _securityLoginCredentials, account.Sso, Settings().CustomAttributes());
    if (refreshed.IsSuccessful() && refreshed.SuccessValue()) {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*refreshed.SuccessValue(), account));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = refreshed.IsSuccessful() ? EmptyAnswer() : refreshed.ErrorValue();
    std::string message = "Token issue failed: " + EnumName(error.Category);
    switch (error.Category) {
    case C::NotFound:
        message += " Account Not Found.";
        Context().RemoveAccountCredentials(account);
        co_await Context().CallbackMapper()->OnVyisTokenInvalid(account);
        break;
    case C::SecurityChallenge: {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Cancel);
        const auto resolved = co_await Context().ResolveSecurityChallenge(ChallengeOf(error), std::nullopt);
        if (resolved.IsSuccessful())
            co_return co_await Context().Launcher().LoginAccount(account, resolved.SuccessValue());
        co_return CommandResult<AccountDetails>::Error(AuthenticationFlowUtils::ErrorOf(resolved),
                                                       "Create account failed because of security challenge.",
                                                       resolved.ErrorInfo());
    }
    case C::InvalidInstallCredentials: Context().RemoveAccountCredentials(account); break;
    case C::InvalidVyisToken:
        message += " Can't verify vyis auth token.";
        co_await Context().CallbackMapper()->OnVyisTokenInvalid(account);
        break;
    default: break;
    }
    Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Fail,
                        EnumName(error.Category));
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(error, ErrorCategory(), message));
}

} // namespace Corvane::Authentication::Command

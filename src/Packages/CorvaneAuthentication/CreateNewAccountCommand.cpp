#include "Packages/CorvaneAuthentication/CreateNewAccountCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

void CreateNewAccountCommand::Track(TrackPromptAction action, ContextOrError context) const
{
    if (_loginCredentials)
        Tracking().FlowStep(_loginCredentials->Type, TrackFlowState::Create, action, std::move(context));
    else
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Create, action, std::move(context));
}

CommandTask<AccountDetails> CreateNewAccountCommand::OnExecute()
{
    // Each security challenge that the player answers sends the creation again with the answer.
    for (;;) {
        Track(TrackPromptAction::Submit);
        const auto created =
            co_await IdentityService().Create(_loginCredentials, Settings().Locale(), std::nullopt, std::nullopt,
                                              _securityLoginCredentials, Settings().CustomAttributes());
        if (created.IsSuccessful() && created.SuccessValue()) {
            Track(TrackPromptAction::Success);
            Context().SaveAndSetSession(AccountDetails::From(*created.SuccessValue(), std::nullopt));
            if (_loginCredentials && _loginCredentials->Type == AuthenticationMethod::CorvaneEmailUnverified)
                co_return co_await Context().Launcher().VerifyEmailLinkOrCode(
                    created.SuccessValue()->Verification, *_loginCredentials, Services::AuthContext::Create);
            co_return CommandResult<AccountDetails>::Success(*Context().Account());
        }
        const IdentityServiceError error = created.IsSuccessful() ? EmptyAnswer() : created.ErrorValue();
        if (error.Category == C::SecurityChallenge) {
            Track(TrackPromptAction::Cancel);
            const auto resolved = co_await Context().ResolveSecurityChallenge(ChallengeOf(error), _loginCredentials);
            if (resolved.IsSuccessful()) {
                _securityLoginCredentials = resolved.SuccessValue();
                continue;
            }
            const IdentityErrorInfo info = AuthenticationFlowUtils::ErrorOf(resolved);
            Track(TrackPromptAction::Fail, info.ToString());
            co_return CommandResult<AccountDetails>::Error(info, "Create account failed because of security challenge",
                                                           resolved.ErrorInfo());
        }
        const std::string name = EnumName(error.Category);
        Track(TrackPromptAction::Fail, name);
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, ErrorCategory(), "Create account failed: " + name, _loginCredentials));
    }
}

} // namespace Corvane::Authentication::Command

#include "Packages/CorvaneAuthentication/RecoverWithCredentialsCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

CommandTask<AccountDetails> RecoverWithCredentialsCommand::OnExecute()
{
    const auto track = [this](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::RecoverWithCredentials, action,
                            std::move(context));
    };
    track(TrackPromptAction::Submit);
    const auto recovered =
        co_await IdentityService().RecoverWithCredentials(_installCredentials, Settings().CustomAttributes());
    if (recovered.IsSuccessful() && recovered.SuccessValue()) {
        track(TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::From(*recovered.SuccessValue(), Context().Account()));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = recovered.IsSuccessful() ? EmptyAnswer() : recovered.ErrorValue();
    track(TrackPromptAction::Fail, EnumName(error.Category));
    if (error.Category == C::SecurityChallenge)
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, IdentityError::Preconditions, ErrorCategory(),
            "Received Security Challenge.The account is not anonymous.Call Login method instead."));
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(error, ErrorCategory(), "Error while attempting to recover the account"));
}

} // namespace Corvane::Authentication::Command

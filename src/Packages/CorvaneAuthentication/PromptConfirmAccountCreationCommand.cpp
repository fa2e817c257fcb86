#include "Packages/CorvaneAuthentication/PromptConfirmAccountCreationCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"

namespace Corvane::Authentication::Command {

CommandTask<OptInChoice> PromptConfirmAccountCreationCommand::OnExecute()
{
    const std::string email = _loginCredentials.Identifier.value_or("");
    Services::ShowOptInConsentResult consent;
    consent.ShowConsent = true;
    if (_accountExists)
        consent = co_await Context().GetConsentSettings(email);
    const std::string shown = consent.ShowConsent ? "optin_requested" : "na";
    const auto track = [this](TrackPromptAction action, ContextOrError context) {
        Tracking().FlowStep(_loginCredentials.Type, TrackFlowState::CreateConfirm, action, std::move(context));
    };
    track(TrackPromptAction::View, shown);
    const ConfirmCreateResult answer =
        co_await Context().CallbackMapper()->OnConfirmCreateAccount(email, ConsentSettings(consent));
    if (answer.Confirmed) {
        const OptInChoice decision = consent.ShowConsent ? answer.Choice : OptInChoice::NoChoice;
        track(TrackPromptAction::Submit, AuthenticationFlowTrackingUtils::OptInDecisionContext(decision));
        co_return CommandResult<OptInChoice>::Success(decision);
    }
    track(TrackPromptAction::Cancel, shown);
    co_return CommandResult<OptInChoice>::Error(
        IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                          "User doesn't confirm creating account with email: " + email, _loginCredentials));
}

} // namespace Corvane::Authentication::Command

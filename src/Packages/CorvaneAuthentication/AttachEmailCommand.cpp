#include "Packages/CorvaneAuthentication/AttachEmailCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> AttachEmailCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "LoginCredentials");
    checks.NotNullOrEmpty(_loginCredentials ? _loginCredentials->Identifier : std::nullopt,
                          "loginCredentials identifier");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto verification = co_await Context().Launcher().VerifyEmail(*_loginCredentials->Identifier, _authContext);
    if (!verification.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::CopyOf(AuthenticationFlowUtils::ErrorOf(verification), ErrorCategory()));
    const EmailVerificationResult verified = verification.SuccessValue();
    _loginCredentials = verified.Login;
    const AuthenticationMethod type = verified.Login.Type;
    Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Submit);
    const CommandResult<AccountDetails> attached =
        co_await Context().Launcher().AttachByCredentials(verified.Login, std::nullopt);
    if (attached.IsSuccessful()) {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Success,
                            AuthenticationFlowTrackingUtils::OptInDecisionContext(verified.OptInDecision));
        if (verified.CreatingAccount)
            Context().SetEmailOptIn(verified.OptInDecision, Services::OptOutStatusInputType::CreateAccount).Forget();
    } else {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Fail,
                            AuthenticationFlowUtils::ErrorOf(attached).Message);
    }
    co_return attached;
}

} // namespace Corvane::Authentication::Command

#include "Packages/CorvaneAuthentication/CreateOrRecoverAccountWithEmailCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> CreateOrRecoverAccountWithEmailCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "LoginCredentials");
    checks.NotNullOrEmpty(_loginCredentials ? _loginCredentials->Identifier : std::nullopt,
                          "LoginCredentials Identifier");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto verification = co_await Context().Launcher().VerifyEmail(*_loginCredentials->Identifier,
                                                                        Services::AuthContext::CreateOrRecover);
    if (!verification.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(AuthenticationFlowUtils::ErrorOf(verification));
    const EmailVerificationResult verified = verification.SuccessValue();
    const std::string optIn = AuthenticationFlowTrackingUtils::OptInDecisionContext(verified.OptInDecision);
    const AuthenticationMethod type = verified.Login.Type;
    Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Submit);
    const CommandResult<AccountDetails> result =
        co_await Context().Launcher().CreateOrRecoverAccount(verified.Login, _createGameAccountIfNotFound);
    if (result.IsSuccessful()) {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Success, optIn);
        if (verified.CreatingAccount)
            Context().SetEmailOptIn(verified.OptInDecision, Services::OptOutStatusInputType::CreateAccount).Forget();
    } else {
        Tracking().FlowStep(type, TrackFlowState::Create, TrackPromptAction::Fail,
                            EnumName(AuthenticationFlowUtils::ErrorOf(result).Error));
    }
    co_return result;
}

} // namespace Corvane::Authentication::Command

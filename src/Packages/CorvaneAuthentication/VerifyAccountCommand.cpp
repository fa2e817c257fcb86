#include "Packages/CorvaneAuthentication/VerifyAccountCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

CommandTask<AccountDetails> VerifyAccountCommand::OnExecute()
{
    const std::optional<AccountDetails> account = Context().Account();
    Core::MultiPreconditions checks;
    checks.NotNullStruct(account, "Account");
    checks.True(account && account->User, "UserAccount");
    checks.True(account && account->User && account->User->Email, "User Email");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const Services::EmailState& email = *account->User->Email;
    if (email.Verified)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::AlreadyVerified, ErrorCategory()));
    const auto track = [this](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(TrackVyisAccount::UserAccount, TrackFlowState::Verify, action, std::move(context));
    };
    track(TrackPromptAction::Submit);
    const LoginCredentials credentials{AuthenticationMethod::CorvaneEmailAuthCode, email.Id, std::nullopt,
                                       std::nullopt};
    const auto requested = co_await IdentityService().VerifyAccount(credentials, Settings().Locale(), account->Sso);
    if (!requested.IsSuccessful()) {
        const IdentityServiceError error = requested.ErrorValue();
        const std::string detail = error.Category == C::InvalidEmailAddress ? std::string("invalid email address.")
                                   : error.Category == C::UndeliverableEmailAddress
                                       ? std::string("undeliverable email address.")
                                       : error.Message;
        const std::string message = "Verify account failed at requesting AuthCode - " + detail;
        track(TrackPromptAction::Fail, message);
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(error, ErrorCategory(), message));
    }
    const auto method = requested.SuccessValue().value_or(Services::VerificationMethod::Code);
    track(TrackPromptAction::Success, EnumName(method));
    co_return co_await Context().Launcher().VerifyEmailLinkOrCode(method, credentials, Services::AuthContext::Verify);
}

} // namespace Corvane::Authentication::Command

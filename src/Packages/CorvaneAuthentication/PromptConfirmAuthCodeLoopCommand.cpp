#include "Packages/CorvaneAuthentication/PromptConfirmAuthCodeLoopCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

Task<V2::CodeStatus> PromptConfirmAuthCodeLoopCommand::RequestAuthCode()
{
    Tracking().EmailEditVerifyAction(TrackPromptAction::Resend, _emailAddress);
    const auto current = Context().Account();
    const auto sent = co_await IdentityService().UpdateEmail(UnverifiedEmail(_emailAddress),
                                                             current ? current->Install : std::nullopt);
    if (!sent.IsSuccessful())
        co_return V2::CodeStatus::Error(IdentityErrorInfo::FromService(
            sent.ErrorValue(), ErrorCategory(),
            Runtime::Format("UpdateEmail failed with: {0}", EnumName(sent.ErrorValue().Category))));
    co_return V2::CodeStatus::Success();
}

Task<V2::CredentialsResult> PromptConfirmAuthCodeLoopCommand::Submit(LoginCredentials credentials)
{
    Tracking().EmailEditVerifyAction(TrackPromptAction::Submit, std::nullopt);
    const auto current = Context().Account();
    const auto confirmed = co_await IdentityService().ConfirmUpdateEmail(
        credentials, current ? current->Install : std::nullopt, Settings().CustomAttributes());
    if (confirmed.IsSuccessful() && confirmed.SuccessValue() && current) {
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*confirmed.SuccessValue(), *current));
        Tracking().EmailEditVerifyAction(TrackPromptAction::Success, std::nullopt);
        co_return V2::CredentialsResult::Success(credentials);
    }
    const IdentityServiceError error = confirmed.IsSuccessful()
                                           ? IdentityServiceError{0, C::RequestParseException, "No account", ""}
                                           : confirmed.ErrorValue();
    Tracking().EmailEditVerifyAction(TrackPromptAction::Fail, EnumName(error.Category));
    co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(error, ErrorCategory()));
}

CommandTask<LoginCredentials> PromptConfirmAuthCodeLoopCommand::OnExecute()
{
    auto delegates = DelegatesOf(std::static_pointer_cast<PromptConfirmAuthCodeLoopCommand>(shared_from_this()),
                                 IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
    co_return co_await Context().CallbackMapper()->OnPromptAuthCode(
        Context().Tracking(), _emailAddress, Services::AuthContext::ChangeEmail, std::move(delegates.Submit),
        std::move(delegates.RequestAuthCode), std::move(delegates.SubmitLegacy),
        std::move(delegates.RequestAuthCodeLegacy));
}

} // namespace Corvane::Authentication::Command

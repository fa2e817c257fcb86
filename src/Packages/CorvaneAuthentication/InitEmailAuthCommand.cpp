#include "Packages/CorvaneAuthentication/InitEmailAuthCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

CommandTask<Services::InitEmailAuthResult> InitEmailAuthCommand::OnExecute()
{
    using Result = CommandResult<Services::InitEmailAuthResult>;
    // One captcha is solved at the most: a second challenge, with the token given, ends the command.
    for (;;) {
        const auto [context, requireVerification] = EmailAuthContextOf(_authContext);
        const auto started = co_await IdentityService().InitEmailAuth(_email, Settings().Locale(), _captchaToken,
                                                                      context, requireVerification);
        if (started.IsSuccessful() && started.SuccessValue()) {
            if (started.SuccessValue()->RequireVerification)
                Tracking().FlowStep(AuthenticationMethod::CorvaneEmailUnverified, TrackFlowState::Connect,
                                    TrackPromptAction::Success, "verification_required");
            co_return Result::Success(*started.SuccessValue());
        }
        const IdentityServiceError error = started.IsSuccessful() ? EmptyAnswer() : started.ErrorValue();
        const LoginCredentials credentials = UnverifiedEmail(_email);
        const std::string prefix = _actionName + " email failed at initializing email auth: ";
        if (error.Category != C::SecurityChallenge)
            co_return Result::Error(
                IdentityErrorInfo::FromService(error, ErrorCategory(), prefix + error.Message, credentials));
        if (_captchaToken)
            co_return Result::Error(IdentityErrorInfo::FromService(
                error, ErrorCategory(), "Failed to resolve the security challenge with the captcha token.",
                credentials));
        const auto info = ChallengeOf(error);
        if (!info || !info->Captcha)
            co_return Result::Error(IdentityErrorInfo::FromService(
                error, ErrorCategory(),
                prefix + "Server should not return a security challenge other than Captcha for email auth "
                         "initialization."));
        const auto resolved = co_await Context().ResolveSecurityChallenge(info, std::nullopt);
        if (!resolved.IsSuccessful())
            co_return AuthenticationFlowUtils::ConvertIdentityErrorResult<Services::InitEmailAuthResult>(resolved);
        _captchaToken = resolved.SuccessValue().Secret;
    }
}

} // namespace Corvane::Authentication::Command

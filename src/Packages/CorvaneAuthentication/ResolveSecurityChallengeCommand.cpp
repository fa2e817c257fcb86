#include "Packages/CorvaneAuthentication/ResolveSecurityChallengeCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CaptchaChallengeFlow.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication::Command {

namespace {

/// An absolute address: a scheme, "://" and a host.
bool IsAbsoluteAddress(const std::optional<std::string>& text)
{
    if (!text)
        return false;
    const std::size_t scheme = text->find("://");
    return scheme != std::string::npos && scheme > 0 && text->size() > scheme + 3 && (*text)[scheme + 3] != '/';
}

} // namespace

CommandTask<Services::SecurityLoginCredentials> ResolveSecurityChallengeCommand::OnExecute()
{
    using Result = CommandResult<Services::SecurityLoginCredentials>;
    const auto fail = [this](IdentityError error, std::string message) {
        return Result::Error(IdentityErrorInfo(error, ErrorCategory(), message, _loginCredentials), message);
    };
    Tracking().SecurityChallengePrompt(TrackPromptAction::View, std::nullopt, std::nullopt);
    if (!_securityChallengeInfo)
        throw InvalidOperationException("The security challenge has no options");
    const SecurityMethodChoice choice = co_await Context().CallbackMapper()->OnHandleSecurityChallenge(
        _loginCredentials && _loginCredentials->Identifier ? *_loginCredentials->Identifier : std::string(),
        *_securityChallengeInfo);
    Tracking().SecurityChallengePrompt(TrackPromptAction::Submit, choice, std::nullopt);
    switch (choice) {
    case SecurityMethodChoice::Facebook:
        Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, "not implemented");
        co_return fail(IdentityError::LoginNotAvailable,
                       Runtime::Format("Fb security challenge not implemented {0}.", EnumName(choice)));
    case SecurityMethodChoice::EmailAuth: {
        const auto& option = _securityChallengeInfo->EmailAuthId;
        if (!option || !option->Id)
            co_return fail(IdentityError::LoginNotAvailable,
                           "No email id found in securityChallengeInfo, resulution: SecurityMethodChoice.EmailAuth");
        Result resolved = co_await Context().Launcher().ResolveEmailAuthSecurityChallenge(option->Id);
        if (resolved.IsSuccessful())
            Tracking().SecurityChallengePrompt(TrackPromptAction::Success, std::nullopt, std::nullopt);
        else
            Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, resolved.ErrorInfo()->Message());
        co_return resolved;
    }
    case SecurityMethodChoice::EmailPassword:
        Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, "not implemented");
        co_return fail(IdentityError::LoginNotAvailable,
                       Runtime::Format("Password not implemented enum: {0}.", EnumName(choice)));
    case SecurityMethodChoice::Captcha: co_return co_await SolveCaptcha();
    }
    Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, choice, "unknown");
    co_return fail(IdentityError::LoginNotAvailable,
                   Runtime::Format("Unknown SecurityMethodChoice enum: {0}.", static_cast<int>(choice)));
}

CommandTask<Services::SecurityLoginCredentials> ResolveSecurityChallengeCommand::SolveCaptcha()
{
    using Result = CommandResult<Services::SecurityLoginCredentials>;
    const auto& captcha = _securityChallengeInfo->Captcha;
    if (!captcha)
        throw InvalidOperationException("The security challenge offers no captcha");
    if (!IsAbsoluteAddress(captcha->Label))
        co_return Result::Error(IdentityErrorInfo(IdentityError::Unknown, ErrorCategory(),
                                                  "SecurityMethodChoice.Captcha: Uri is not valid.",
                                                  _loginCredentials));
    const auto flow = New<Impl::CaptchaChallengeFlow>(*captcha->Label, Context().Tracking());
    const auto completion = flow->CompletionTask();
    Context().CallbackMapper()->OnPromptCaptcha(flow);
    const Impl::CaptchaChallengeFlow::Outcome outcome = co_await completion;
    if (outcome.IsSuccessful())
        co_return Result::Success(Services::SecurityLoginCredentials{Services::SecurityLoginType::Captcha, captcha->Id,
                                                                     outcome.SuccessValue()});
    if (outcome.ErrorValue() == CaptchaChallengeFlowError::Cancel) {
        Tracking().SecurityChallengePrompt(TrackPromptAction::Cancel, SecurityMethodChoice::Captcha, std::nullopt);
        co_return Result::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                                                  "User canceled resolving the captcha challenge.", _loginCredentials));
    }
    Tracking().SecurityChallengePrompt(TrackPromptAction::Fail, SecurityMethodChoice::Captcha, std::nullopt);
    co_return Result::Error(IdentityErrorInfo(IdentityError::CaptchaVerificationFailed, ErrorCategory(),
                                              "Captcha flow failed.", _loginCredentials));
}

} // namespace Corvane::Authentication::Command

#include "Packages/CorvaneAuthentication/EmailVerificationAuthCodeFlow.h"

#include "Packages/CorvaneAuthentication/CodeFlowHelpers.h"

namespace Corvane::Authentication::Impl {

EmailVerificationAuthCodeFlow::EmailVerificationAuthCodeFlow(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                             std::string identifier, Services::AuthContext authContext,
                                                             SecretSubmit submitFunc,
                                                             SecretCodeRequest requestAuthCode) :
    _authContext(authContext)
{
    if (!Detail::CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submitFunc), "submit func delegate"))
        return;
    _tracking = std::move(tracking);
    _identifier = std::move(identifier);
    _submitFunc = std::move(submitFunc);
    _requestAuthCode = std::move(requestAuthCode);
    _tracking->AuthCode(TrackReason(), TrackPromptAction::View, std::nullopt);
}

TrackAuthCodeReason EmailVerificationAuthCodeFlow::TrackReason() const
{
    return _authContext == Services::AuthContext::SecurityChallenge ? TrackAuthCodeReason::SecurityChallenge
                                                                    : TrackAuthCodeReason::VerificationRequired;
}

void EmailVerificationAuthCodeFlow::Cancel()
{
    if (CompletionTask().IsCompleted())
        return;
    if (_tracking)
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Cancel, std::nullopt);
    _completion.TrySetResult(
        Outcome::Error(IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::EmailVerification)));
}

Task<EmailVerificationAuthCodeFlow::CodeStatus>
EmailVerificationAuthCodeFlow::SubmitCode(std::optional<std::string> code)
{
    if (CompletionTask().IsCompleted() || !_submitFunc)
        co_return CodeStatus::Error(AuthSecretError::Invalid, "Task is already completed/canceled/faulted.");
    if (!code || code->empty())
        co_return CodeStatus::Error(AuthSecretError::Preconditions, "Auth code is null or empty.");
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Submit, std::nullopt);
    const auto result =
        co_await _submitFunc(LoginCredentials{AuthenticationMethod::EmailToken, _identifier, code, std::nullopt});
    if (result.PeekSuccessful()) {
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Success, std::nullopt);
        _completion.TrySetResult(Outcome::Success(result.SuccessValue()));
        co_return CodeStatus::Success();
    }
    const AuthSecretError error = result.ErrorValue();
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Fail, EnumName(error));
    co_return CodeStatus::Error(error);
}

Task<EmailVerificationAuthCodeFlow::CodeStatus> EmailVerificationAuthCodeFlow::ResendCode()
{
    return Detail::Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

} // namespace Corvane::Authentication::Impl

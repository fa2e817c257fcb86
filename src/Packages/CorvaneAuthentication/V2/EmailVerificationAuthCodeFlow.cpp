#include "Packages/CorvaneAuthentication/V2/EmailVerificationAuthCodeFlow.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/CodeFlowHelpers.h"

namespace Corvane::Authentication::V2::Impl {

using Services::AuthContext;

EmailVerificationAuthCodeFlow::EmailVerificationAuthCodeFlow(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                             std::string identifier, AuthContext context,
                                                             CredentialsSubmit submit, CodeRequest requestAuthCode) :
    _authContext(context)
{
    if (!Detail::CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submit), "submit func delegate"))
        return;
    _tracking = std::move(tracking);
    _identifier = std::move(identifier);
    _submitFunc = std::move(submit);
    _requestAuthCode = std::move(requestAuthCode);
    _tracking->AuthCode(TrackReason(), TrackPromptAction::View, std::nullopt);
}

TrackAuthCodeReason EmailVerificationAuthCodeFlow::TrackReason() const
{
    switch (_authContext) {
    case AuthContext::AttributeEmail: return TrackAuthCodeReason::EmailAttribution;
    case AuthContext::SecurityChallenge: return TrackAuthCodeReason::SecurityChallenge;
    default: return TrackAuthCodeReason::VerificationRequired;
    }
}

void EmailVerificationAuthCodeFlow::Cancel()
{
    if (CompletionTask().IsCompleted())
        return;
    if (_tracking)
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Cancel, std::nullopt);
    _completionSource.TrySetResult(
        CredentialsResult::Error(IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::EmailVerification)));
}

Task<CodeStatus> EmailVerificationAuthCodeFlow::SubmitCode(std::optional<std::string> code)
{
    const IdentityErrorCategory category = IdentityErrorCategory::AuthenticationSecret;
    if (CompletionTask().IsCompleted() || !_submitFunc)
        co_return CodeStatus::Error(IdentityErrorInfo(IdentityError::AuthenticationCodeInvalid, category,
                                                      "Task is already completed/canceled/faulted."));
    if (!code || code->empty())
        co_return CodeStatus::Error(
            IdentityErrorInfo(IdentityError::Preconditions, category, "Auth code is null or empty."));
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Submit, std::nullopt);
    const CredentialsResult result =
        co_await _submitFunc(LoginCredentials{AuthenticationMethod::EmailToken, _identifier, code, std::nullopt});
    if (result.IsSuccessful()) {
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Success, std::nullopt);
        _completionSource.TrySetResult(result);
        co_return CodeStatus::Success();
    }
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Fail, AuthenticationFlowUtils::ErrorOf(result).ToString());
    co_return CodeStatus::Error(result.ErrorInfo());
}

Task<CodeStatus> EmailVerificationAuthCodeFlow::ResendCode()
{
    return Detail::Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

} // namespace Corvane::Authentication::V2::Impl

#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlow.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/CodeFlowHelpers.h"

namespace Corvane::Authentication::V2::Impl {

using Services::AuthContext;

TrackAuthCodeReason CorvaneAccountAuthCodeFlow::ConvertToAuthCodeReason(AuthContext context)
{
    switch (context) {
    case AuthContext::Create:
    case AuthContext::Verify: return TrackAuthCodeReason::OptionalVerification;
    case AuthContext::SecurityChallenge: return TrackAuthCodeReason::SecurityChallenge;
    case AuthContext::ChangeEmail: return TrackAuthCodeReason::UpdateEmail;
    default: return TrackAuthCodeReason::LoginExisting;
    }
}

CorvaneAccountAuthCodeFlow::CorvaneAccountAuthCodeFlow(AuthenticationMethod method,
                                                       std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                       std::string identifier, AuthContext context,
                                                       CredentialsSubmit submit, CodeRequest requestAuthCode) :
    _authMethod(method), _authContext(context)
{
    if (!Detail::CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submit), "submitFunc",
                                       static_cast<bool>(requestAuthCode)))
        return;
    _tracking = std::move(tracking);
    _identifier = std::move(identifier);
    _submitFunc = std::move(submit);
    _requestAuthCode = std::move(requestAuthCode);
    _tracking->AuthCode(TrackReason(), TrackPromptAction::View, std::nullopt);
}

void CorvaneAccountAuthCodeFlow::Cancel()
{
    if (CompletionTask().IsCompleted())
        return;
    if (_tracking)
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Cancel, std::nullopt);
    _completionSource.TrySetResult(LoginCredentials{});
}

Task<CodeStatus> CorvaneAccountAuthCodeFlow::SubmitCode(std::optional<std::string> code)
{
    const IdentityErrorCategory category = IdentityErrorCategory::AuthenticationSecret;
    if (CompletionTask().IsCompleted() || !_submitFunc)
        co_return CodeStatus::Error(IdentityErrorInfo(IdentityError::AuthenticationCodeInvalid, category));
    if (!code || code->empty())
        co_return CodeStatus::Error(IdentityErrorInfo(IdentityError::Preconditions, category));
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Submit, std::nullopt);
    const LoginCredentials credentials{AuthenticationMethod::CorvaneEmailAuthCode, _identifier, code, std::nullopt};
    const CredentialsResult result = co_await _submitFunc(credentials);
    if (result.IsSuccessful()) {
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Success, std::nullopt);
        _completionSource.TrySetResult(credentials);
        co_return CodeStatus::Success();
    }
    const IdentityErrorInfo error = AuthenticationFlowUtils::ErrorOf(result);
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Fail, error.ToString());
    co_return CodeStatus::Error(result.ErrorInfo());
}

Task<CodeStatus> CorvaneAccountAuthCodeFlow::ResendCode()
{
    return Detail::Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

} // namespace Corvane::Authentication::V2::Impl

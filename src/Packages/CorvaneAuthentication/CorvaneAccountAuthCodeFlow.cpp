#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlow.h"

#include "Packages/CorvaneAuthentication/CodeFlowHelpers.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlow.h"

namespace Corvane::Authentication::Impl {

CorvaneAccountAuthCodeFlow::CorvaneAccountAuthCodeFlow(AuthenticationMethod authMethod,
                                                       std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                       std::string identifier, Services::AuthContext authContext,
                                                       SecretSubmit submitFunc, SecretCodeRequest requestAuthCode) :
    _authMethod(authMethod), _authContext(authContext)
{
    if (!Detail::CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submitFunc), "submitFunc",
                                       static_cast<bool>(requestAuthCode)))
        return;
    _tracking = std::move(tracking);
    _identifier = std::move(identifier);
    _submitFunc = std::move(submitFunc);
    _requestAuthCode = std::move(requestAuthCode);
    _tracking->AuthCode(TrackReason(), TrackPromptAction::View, std::nullopt);
}

TrackAuthCodeReason CorvaneAccountAuthCodeFlow::TrackReason() const
{
    return V2::Impl::CorvaneAccountAuthCodeFlow::ConvertToAuthCodeReason(_authContext);
}

void CorvaneAccountAuthCodeFlow::Cancel()
{
    if (CompletionTask().IsCompleted())
        return;
    if (_tracking)
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Cancel, std::nullopt);
    _completion.TrySetResult(LoginCredentials{});
}

Task<CorvaneAccountAuthCodeFlow::CodeStatus> CorvaneAccountAuthCodeFlow::SubmitCode(std::optional<std::string> code)
{
    if (CompletionTask().IsCompleted() || !_submitFunc)
        co_return CodeStatus::Error(AuthSecretError::Invalid);
    if (!code || code->empty())
        co_return CodeStatus::Error(AuthSecretError::Preconditions);
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Submit, std::nullopt);
    const LoginCredentials credentials{AuthenticationMethod::CorvaneEmailAuthCode, _identifier, code, std::nullopt};
    using Submitted = Core::Result<LoginCredentials, AuthSecretError>;
    std::optional<Submitted> result;
    try {
        result = co_await _submitFunc(credentials);
    } catch (...) {
        result = Submitted::Error(AuthSecretError::Unknown, "Exception during SubmitCode", nullptr,
                                  std::current_exception());
    }
    if (result->PeekSuccessful()) {
        _tracking->AuthCode(TrackReason(), TrackPromptAction::Success, std::nullopt);
        // A cancel or another code may have ended the flow meanwhile: the first completion stays.
        _completion.TrySetResult(credentials);
        co_return CodeStatus::Success();
    }
    const auto error = result->ErrorInfo();
    _tracking->AuthCode(TrackReason(), TrackPromptAction::Fail, EnumName(error ? error->Error() : AuthSecretError{}));
    co_return CodeStatus::Error(error);
}

Task<CorvaneAccountAuthCodeFlow::CodeStatus> CorvaneAccountAuthCodeFlow::ResendCode()
{
    return Detail::Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

} // namespace Corvane::Authentication::Impl

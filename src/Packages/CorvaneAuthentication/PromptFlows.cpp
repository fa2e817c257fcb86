#include "Packages/CorvaneAuthentication/PromptFlows.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication {

namespace {

/// The arguments that every code prompt checks as one set; a code request is checked only where one is passed.
bool CodeFlowArgumentsHold(const std::shared_ptr<AuthenticationFlowTrackingBase>& tracking,
                           const std::string& identifier, bool hasSubmit, std::string_view submitName,
                           std::optional<bool> hasRequest = std::nullopt)
{
    Core::MultiPreconditions checks;
    checks.NotNull(tracking, "tracking");
    checks.NotNullOrEmpty(identifier, "identifier");
    checks.True(hasSubmit, submitName);
    if (hasRequest)
        checks.True(*hasRequest, "requestAuthCode");
    return checks.IsSuccessful();
}

} // namespace

} // namespace Corvane::Authentication

namespace Corvane::Authentication::Impl {

CaptchaChallengeFlow::CaptchaChallengeFlow(std::string captchaUri,
                                           std::shared_ptr<AuthenticationFlowTrackingBase> tracking) :
    _captchaUri(std::move(captchaUri)), _tracking(std::move(tracking))
{
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::View, std::nullopt);
}

void CaptchaChallengeFlow::Cancel()
{
    _completion.TrySetResult(Outcome::Error(CaptchaChallengeFlowError::Cancel));
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::Cancel, CaptchaChallengeFlowError::Cancel);
}

void CaptchaChallengeFlow::Fail(CaptchaChallengeFlowError flowError)
{
    _completion.TrySetResult(Outcome::Error(flowError));
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::Fail, flowError);
}

void CaptchaChallengeFlow::CompleteChallenge(std::optional<std::string> token)
{
    if (Core::Preconditions::NotNullOrEmpty(token,
                                            "Captcha flow: CompleteChallenge Return - Preconditions check failed")) {
        if (_completion.TrySetResult(Outcome::Success(*token)) && _tracking)
            _tracking->CaptchaChallengePrompt(TrackPromptAction::Submit, std::nullopt);
        return;
    }
    _completion.TrySetResult(Outcome::Error(CaptchaChallengeFlowError::Preconditions));
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::Fail, CaptchaChallengeFlowError::Preconditions);
}

CorvaneAccountLoginFlow::CorvaneAccountLoginFlow(AuthenticationMethod authMethod,
                                                 std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                 bool isUpdateEmailFlow, AccountSubmit submitFunc) :
    _authMethod(authMethod)
{
    Core::MultiPreconditions checks;
    checks.NotNull(tracking, "tracking");
    checks.True(static_cast<bool>(submitFunc), "submitFunc");
    if (!checks.IsSuccessful())
        return;
    _tracking = std::move(tracking);
    _isUpdateEmailFlow = isUpdateEmailFlow;
    _submitFunc = std::move(submitFunc);
    DoTracking(TrackFlowState::Connect, TrackPromptAction::View);
}

void CorvaneAccountLoginFlow::DoTracking(TrackFlowState flowState, TrackPromptAction action, ContextOrError text)
{
    if (!_tracking)
        return;
    if (_isUpdateEmailFlow)
        _tracking->EmailEditAction(action, std::move(text));
    else
        _tracking->FlowStep(_authMethod, flowState, action, std::move(text));
}

void CorvaneAccountLoginFlow::Cancel()
{
    if (CompletionTask().IsCompleted())
        return;
    DoTracking(TrackFlowState::Connect, TrackPromptAction::Cancel);
    _completion.TrySetResult(Outcome::Error(IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::Login)));
}

void CorvaneAccountLoginFlow::Fail(Core::TypedErrorInfoPtr<LoginEither> errorInfo)
{
    if (CompletionTask().IsCompleted() || !errorInfo)
        return;
    _completion.TrySetResult(Outcome::Error(AuthenticationFlowUtils::ToIdentityErrorInfo(errorInfo->Error())));
}

Task<CorvaneAccountLoginFlow::SubmitResult>
CorvaneAccountLoginFlow::SubmitIdentifier(std::optional<std::string> identifier)
{
    const auto refused = [](LoginError error) {
        return SubmitResult::Error(LoginEither::Right(LoginErrorInfo{error, std::nullopt}));
    };
    if (CompletionTask().IsCompleted() || !_submitFunc)
        co_return refused(LoginError::Unknown);
    if (!identifier || identifier->empty())
        co_return refused(LoginError::Preconditions);
    DoTracking(TrackFlowState::Connect, TrackPromptAction::Submit);
    const LoginCredentials credentials{_authMethod, identifier, std::nullopt, std::nullopt};
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(_authMethod) &&
        !AuthenticationFlowUtils::IsValidEmail(identifier)) {
        DoTracking(TrackFlowState::Connect, TrackPromptAction::Fail, EnumName(LoginError::InvalidEmailAddress));
        co_return refused(LoginError::InvalidEmailAddress);
    }
    DoTracking(TrackFlowState::Connect, TrackPromptAction::Success);
    const Outcome result = co_await _submitFunc(credentials);
    // Whatever ended the flow meanwhile stays its outcome; this submit still answers its own result.
    if (result.PeekSuccessful())
        _completion.TrySetResult(result);
    co_return AuthenticationFlowUtils::ToLoginEitherResult(result);
}

namespace {

/// A new code for either code flow, tracked first.
Task<Core::Result<AuthSecretError>> Resend(AuthenticationFlowTrackingBase* tracking, TrackAuthCodeReason reason,
                                           const SecretCodeRequest& requestAuthCode)
{
    if (tracking)
        tracking->AuthCode(reason, TrackPromptAction::Resend, std::nullopt);
    if (!requestAuthCode)
        return Task<Core::Result<AuthSecretError>>::FromResult(
            Core::Result<AuthSecretError>::Error(AuthSecretError::Preconditions));
    return requestAuthCode();
}

} // namespace

CorvaneAccountAuthCodeFlow::CorvaneAccountAuthCodeFlow(AuthenticationMethod authMethod,
                                                       std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                       std::string identifier, Services::AuthContext authContext,
                                                       SecretSubmit submitFunc, SecretCodeRequest requestAuthCode) :
    _authMethod(authMethod), _authContext(authContext)
{
    if (!CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submitFunc), "submitFunc",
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
    return Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

EmailVerificationAuthCodeFlow::EmailVerificationAuthCodeFlow(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                             std::string identifier, Services::AuthContext authContext,
                                                             SecretSubmit submitFunc,
                                                             SecretCodeRequest requestAuthCode) :
    _authContext(authContext)
{
    if (!CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submitFunc), "submit func delegate"))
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
    return Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

} // namespace Corvane::Authentication::Impl

namespace Corvane::Authentication::V2::Impl {

using Services::AuthContext;

namespace {

/// A new code for either code flow, tracked first.
Task<CodeStatus> Resend(AuthenticationFlowTrackingBase* tracking, TrackAuthCodeReason reason,
                        const CodeRequest& requestAuthCode)
{
    if (tracking)
        tracking->AuthCode(reason, TrackPromptAction::Resend, std::nullopt);
    if (!requestAuthCode)
        return Task<CodeStatus>::FromResult(CodeStatus::Error(
            IdentityErrorInfo(IdentityError::Preconditions, IdentityErrorCategory::AuthenticationSecret)));
    return requestAuthCode();
}

} // namespace

CorvaneAccountLoginFlow::CorvaneAccountLoginFlow(AuthenticationMethod method,
                                                 std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                 AuthContext context, AccountSubmit submit) :
    _authMethod(method), _authContext(context)
{
    Core::MultiPreconditions checks;
    checks.NotNull(tracking, "tracking");
    checks.True(static_cast<bool>(submit), "submitFunc");
    if (!checks.IsSuccessful())
        return;
    _submitFunc = std::move(submit);
    _tracking = std::move(tracking);
    DoTracking(TrackPromptAction::View);
}

void CorvaneAccountLoginFlow::DoTracking(TrackPromptAction action, ContextOrError error)
{
    if (!_tracking)
        return;
    switch (_authContext) {
    case AuthContext::AttributeEmail: _tracking->EmailAttributionAction(action, std::move(error)); break;
    case AuthContext::ChangeEmail: _tracking->EmailEditAction(action, std::move(error)); break;
    default: _tracking->FlowStep(_authMethod, TrackFlowState::Connect, action, std::move(error)); break;
    }
}

void CorvaneAccountLoginFlow::Cancel()
{
    if (CompletionTask().IsCompleted())
        return;
    DoTracking(TrackPromptAction::Cancel);
    _taskSource.TrySetResult(
        AccountResult::Error(IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::Login)));
}

void CorvaneAccountLoginFlow::Fail(std::optional<IdentityErrorInfo> errorInfo)
{
    if (CompletionTask().IsCompleted() || !Core::Preconditions::NotNullStruct(errorInfo, "errorInfo"))
        return;
    _taskSource.TrySetResult(AccountResult::Error(*errorInfo));
}

Task<AccountResult> CorvaneAccountLoginFlow::SubmitIdentifier(std::optional<std::string> identifier)
{
    if (CompletionTask().IsCompleted() || !_submitFunc)
        co_return AccountResult::Error(IdentityErrorInfo(IdentityError::Unknown, IdentityErrorCategory::Login));
    if (!identifier || identifier->empty())
        co_return AccountResult::Error(
            IdentityErrorInfo(IdentityError::EmailAddressInvalid, IdentityErrorCategory::Login));
    DoTracking(TrackPromptAction::Submit);
    const LoginCredentials credentials{_authMethod, identifier, std::nullopt, std::nullopt};
    if (AuthenticationFlowUtils::IsCorvaneEmailAccount(_authMethod) &&
        !AuthenticationFlowUtils::IsValidEmail(identifier)) {
        DoTracking(TrackPromptAction::Fail, EnumName(LoginError::InvalidEmailAddress));
        co_return AccountResult::Error(IdentityErrorInfo(
            IdentityError::EmailAddressInvalid, IdentityErrorCategory::Login, "Invalid Email Address", credentials));
    }
    DoTracking(TrackPromptAction::Success);
    AccountResult result = co_await _submitFunc(credentials);
    // Whatever ended the flow meanwhile stays its outcome; this submit still answers its own result.
    if (result.IsSuccessful())
        _taskSource.TrySetResult(result);
    co_return result;
}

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
    if (!CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submit), "submitFunc",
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
    return Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

EmailVerificationAuthCodeFlow::EmailVerificationAuthCodeFlow(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                             std::string identifier, AuthContext context,
                                                             CredentialsSubmit submit, CodeRequest requestAuthCode) :
    _authContext(context)
{
    if (!CodeFlowArgumentsHold(tracking, identifier, static_cast<bool>(submit), "submit func delegate"))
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
    return Resend(_tracking.get(), TrackReason(), _requestAuthCode);
}

} // namespace Corvane::Authentication::V2::Impl

#include "Packages/CorvaneAuthentication/CorvaneAccountLoginFlow.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication::Impl {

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

} // namespace Corvane::Authentication::Impl

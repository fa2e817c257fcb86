#include "Packages/CorvaneAuthentication/V2/CorvaneAccountLoginFlow.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication::V2::Impl {

using Services::AuthContext;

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

} // namespace Corvane::Authentication::V2::Impl

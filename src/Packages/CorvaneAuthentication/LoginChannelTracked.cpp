/*
 * Runs the sign-in and sign-out of a wrapped channel so that the caller gets a result even when
 * the channel throws, and reports the steps to the tracking. Each operation follows one path:
 * Submit is tracked, Call starts the channel, Guarded awaits it and turns an exception into a
 * failed result, and HandleResult tracks how it ended. The object must outlive the returned task,
 * because its fields are read again after the await.
 */
#include "Packages/CorvaneAuthentication/LoginChannelTracked.h"

#include "Runtime/Exception.h"

namespace Corvane::Authentication {

namespace {

/// Awaits one channel operation; an exception becomes a failed result with the message of its kind.
template <class TResult>
Task<TResult> Guarded(Task<TResult> operation, std::string canceledMessage, std::string failedMessage,
                      bool withExceptionMessage)
{
    std::exception_ptr thrown;
    try {
        co_return co_await operation;
    } catch (...) {
        thrown = std::current_exception();
    }
    const LoginChannelErrorInfo canceled{LoginChannelFailure::Canceled, std::nullopt};
    if (Holds<CanceledException>(thrown))
        co_return TResult::Error(canceled, std::move(canceledMessage), nullptr, thrown);
    // The message is extended only on request: a login that throws "x" reads "Exception during
    // Login: x", while the other two operations keep their fixed text. The exception itself
    // travels with the result either way.
    if (withExceptionMessage)
        failedMessage += Inspect(thrown).Message;
    co_return TResult::Error(LoginChannelErrorInfo{LoginChannelFailure::Unknown, std::nullopt},
                             std::move(failedMessage), nullptr, thrown);
}

/// Calls the channel so that a synchronous throw is answered like a faulted task.
template <class TResult, class TCall> Task<TResult> Call(TCall&& call)
{
    // A throw here happens while Guarded's argument is still being built, outside its try block,
    // so it is packed into a faulted task that Guarded can then catch from.
    try {
        return call();
    } catch (...) {
        return Task<TResult>::FromException(std::current_exception());
    }
}

} // namespace

void LoginChannelTracked::Track(TrackFlowState flowState, TrackPromptAction action, ContextOrError text)
{
    // Tracking is optional; without it the steps are dropped and the channel works the same.
    if (_tracking)
        _tracking->FlowStep(_channel->Method(), flowState, action, std::move(text));
}

template <class TResult> void LoginChannelTracked::HandleResult(const TResult& result, TrackFlowState flowState)
{
    if (result.PeekSuccessful()) {
        Track(flowState, TrackPromptAction::Success);
        return;
    }
    // A failure that carries no error info is tracked with a default-constructed
    // LoginChannelErrorInfo.
    const auto error = result.ErrorInfo();
    const LoginChannelErrorInfo info = error ? error->Error() : LoginChannelErrorInfo{};
    // A cancel is tracked as a cancelled connect, whichever operation it ended.
    if (info.Failure == LoginChannelFailure::Canceled)
        Track(TrackFlowState::Connect, TrackPromptAction::Cancel);
    else
        Track(flowState, TrackPromptAction::Fail, info.ToString());
}

Task<LoginChannelBase::LoginResult> LoginChannelTracked::Login()
{
    Track(TrackFlowState::Connect, TrackPromptAction::Submit);
    const LoginResult result = co_await Guarded(Call<LoginResult>([this] { return _channel->Login(); }),
                                                "Login Canceled", "Exception during Login: ", true);
    HandleResult(result, TrackFlowState::Connect);
    co_return result;
}

Task<LoginChannelBase::LoginResult> LoginChannelTracked::LoginFrictionless()
{
    Track(TrackFlowState::ConnectFrictionless, TrackPromptAction::Submit);
    const LoginResult result = co_await Guarded(Call<LoginResult>([this] { return _channel->LoginFrictionless(); }),
                                                "Login Canceled", "Exception during Login", false);
    HandleResult(result, TrackFlowState::ConnectFrictionless);
    co_return result;
}

Task<LoginChannelBase::LogoutResult> LoginChannelTracked::Logout()
{
    Track(TrackFlowState::Logout, TrackPromptAction::Submit);
    const LogoutResult result = co_await Guarded(Call<LogoutResult>([this] { return _channel->Logout(); }),
                                                 "Logout Canceled", "Exception during Logout", false);
    HandleResult(result, TrackFlowState::Logout);
    co_return result;
}

} // namespace Corvane::Authentication

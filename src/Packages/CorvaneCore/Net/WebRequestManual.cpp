#include "Packages/CorvaneCore/Net/WebRequestManual.h"

#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"

namespace Corvane::Core {

WebRequestManual::WebRequestManual(WebMethod method, std::string url, std::optional<std::string> bytes) :
    _bytes(std::move(bytes))
{
    _method = method;
    _url = std::move(url);
    if (_bytes)
        _text = _bytes;
}

TimeSpan WebRequestManual::AgeTimeSpan() const
{
    return TimeSpan::FromSeconds(TimeUtil::CurrentTime() - _sentTime.value_or(0));
}

Task<WebResult> WebRequestManual::Send()
{
    _sendTcs.emplace();
    _completed = false;
    const Task<WebResult> sent = _sendTcs->GetTask();
    sent.Callback([lifetime = Watch(), self = this](const Task<WebResult>& done) {
            const auto alive = lifetime.lock();
            if (!alive || !done.IsSucceeded())
                return;
            const WebResult& result = done.Result();
            WebRequestEvent& event = result.PeekSuccessful() ? self->OnSuccess : self->OnError;
            if (event.HasListeners())
                event.Raise(WebRequestEventArgs{result.Request(), result});
        })
        .Forget();
    OnRequestStarted.Raise(WebRequestEventArgs{Self(this), std::nullopt});
    _sentTime = TimeUtil::CurrentTime();
    if (_outcome)
        Complete();
    return sent;
}

WebResult WebRequestManual::MakeResult() const
{
    auto self = std::const_pointer_cast<WebRequestManual>(Self(this));
    if (_outcome->Error == WebError::None)
        return WebResult(self, _outcome->Response);
    return WebResult(self, _outcome->Response, _outcome->IsRetryable, _outcome->Error, _outcome->Message);
}

void WebRequestManual::Complete()
{
    if (!_sendTcs)
        return;
    const TaskCompletionSource<WebResult> tcs = *_sendTcs;
    _sendTcs.reset();
    _completed = true;
    tcs.TrySetResult(MakeResult());
}

void WebRequestManual::SetSuccess(std::shared_ptr<const IWebResponse> response)
{
    _outcome = Outcome{std::move(response)};
    Complete();
}

void WebRequestManual::SetError(bool isRetryable, WebError error, std::string message)
{
    _outcome = Outcome{nullptr, isRetryable, error, std::move(message)};
    Complete();
}

void WebRequestManual::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    SetError(false, WebError::Canceled, "disposing");
}

std::string WebRequestManual::ToString() const
{
    return WireName(_method) + " " + _url;
}

} // namespace Corvane::Core

/*
 * Builds web results and carries them, with a request's events, from one layer of client to the
 * next. A failed result keeps its request and response twice, in the error info and in its own
 * fields, so renaming the request means building a new result, which Rewrap does. ForwardOnce
 * links a request's three events to the client's for a single raise each.
 */
#include "Packages/CorvaneCore/Net/WebClient.h"

#include "Runtime/Format.h"

namespace Corvane::Core {

WebResult::WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response) :
    _request(std::move(request)), _response(std::move(response)), _isRetryable(false)
{}

// The base is initialised before the members, so the error info copies request and response while
// they are still set; only afterwards are they moved into the fields.
WebResult::WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response,
                     bool isRetryable, WebError error, std::optional<std::string> message, ErrorInfoPtr innerError,
                     std::exception_ptr exception) :
    Result(std::make_shared<const Core::ErrorInfo<WebErrorInfo<WebError>>>(
        WebErrorInfo<WebError>(error, request, response), std::move(message), std::move(innerError),
        std::move(exception))),
    _request(std::move(request)), _response(std::move(response)), _isRetryable(isRetryable)
{}

WebError WebResult::Kind() const
{
    return PeekError() ? PeekError()->Error().ErrorType() : WebError::None;
}

std::string WebResult::ToString() const
{
    const std::string request = _request ? _request->ToString() : std::string();
    const std::string response = _response ? _response->ToString() : std::string();
    if (PeekSuccessful())
        return Format("Success - Request: {0}\nResponse: {1}", request, response);
    return Format("Error - Error Info: {0}, Retryable: {1}, Request: {2}\nResponse: {3}",
                  PeekErrorInfo() ? PeekErrorInfo()->ToString() : std::string(), _isRetryable, request, response);
}

namespace Detail {

void ForwardOnce(WebClientBase& client, WebRequestBase& request, bool guarded)
{
    // The client is held by a weak tie and a plain pointer, so a request that outlives it does not
    // keep it alive.
    const auto forward = [lifetime = client.Watch(), target = &client, guarded](WebRequestEvent& from,
                                                                                WebRequestEvent WebClientBase::* to) {
        // The id is known only after Add returns, yet the forwarder needs it to remove itself,
        // hence the shared slot filled in afterwards.
        auto id = std::make_shared<SubscriptionId>();
        *id = from.Add([&from, id, lifetime, target, to, guarded](const WebRequestEventArgs& args) {
            from.Remove(*id);
            // The pointer is used only once the lock has succeeded.
            const auto alive = lifetime.lock();
            if (!alive || !(target->*to).HasListeners())
                return;
            if (!guarded) {
                (target->*to).Raise(args);
                return;
            }
            try {
                (target->*to).RaiseToAll(args);
            } catch (...) {
                // Every listener has heard it; one listener's failure is not the request's.
            }
        });
    };
    forward(request.OnRequestStarted, &WebClientBase::OnRequestStarted);
    forward(request.OnError, &WebClientBase::OnError);
    forward(request.OnSuccess, &WebClientBase::OnSuccess);
}

// A failure keeps its response, retry flag, kind, message, inner error and exception; only the
// request differs.
WebResult Rewrap(const WebResult& result, std::shared_ptr<WebRequestBase> request)
{
    if (result.PeekSuccessful())
        return WebResult(std::move(request), result.Response());
    const ErrorInfoPtr error = result.ErrorInfo();
    return WebResult(std::move(request), result.Response(), result.IsRetryable(), result.Kind(),
                     error ? std::optional(error->Message()) : std::nullopt, error ? error->InnerError() : nullptr,
                     error ? error->Exception() : nullptr);
}

} // namespace Detail

} // namespace Corvane::Core

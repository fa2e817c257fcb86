#include "Packages/CorvaneCore/Net/WebClientBase.h"

#include "Runtime/Exception.h"

namespace Corvane::Core {

namespace Detail {

void ForwardOnce(WebClientBase& client, WebRequestBase& request, bool guarded)
{
    const auto forward = [lifetime = client.Watch(), target = &client, guarded](WebRequestEvent& from,
                                                                                WebRequestEvent WebClientBase::* to) {
        // Held by the listener itself: it is for one raise of a request that ends with it, with no owner to hold a
        // scope.
        auto heard = std::make_shared<Subscription>();
        *heard = from.AddUntilRemoved([heard, lifetime, target, to, guarded](const WebRequestEventArgs& args) {
            heard->Reset();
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

#pragma once

#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Net/WebTypes.h"

#include "Runtime/IDisposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {

using RewriteHook = std::function<void(WebRequestBase&)>;

/// Makes requests and forwards each request's three events once to its own, with the request's arguments.
class WebClientBase : public IDisposable
{
public:
    WebRequestEvent OnRequestStarted;
    WebRequestEvent OnError;
    WebRequestEvent OnSuccess;

    /// Runs on every request just before it starts, so that URL, headers or body can be rewritten in one place.
    virtual const RewriteHook& GetRewriteHook() const = 0;
    virtual void SetRewriteHook(RewriteHook hook) = 0;
    /// Every request made afterwards starts with this value.
    virtual bool HoldCompletion() const = 0;
    virtual void SetHoldCompletion(bool hold) = 0;

    /// A form POST of the parameters; null when the client cannot make requests.
    virtual std::shared_ptr<WebRequestBase> CreateRequest(std::string url, std::optional<WebHeaders> parameters) = 0;
    virtual std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, std::string url,
                                                          std::optional<std::string> payload) = 0;
};

namespace Detail {

/// Subscribes `client`'s events to those of `request`; each forwarder removes itself when it has run once. A guarded
/// forwarder calls every listener of the client whatever one of them throws.
void ForwardOnce(WebClientBase& client, WebRequestBase& request, bool guarded = false);

/// The same outcome, told of another request.
WebResult Rewrap(const WebResult& result, std::shared_ptr<WebRequestBase> request);

} // namespace Detail

} // namespace Corvane::Core

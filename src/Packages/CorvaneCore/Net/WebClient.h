#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/ErrorHandling/WebErrorInfo.h"
#include "Packages/CorvaneCore/Net/WebResponse.h"
#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {

class WebRequestBase;

/// The outcome of one HTTP request: a success with its response, or a failure with a `WebError` kind and a retry
/// flag. The kind of a failure is `ErrorInfo()->Error().ErrorType()`.
class WebResult : public Result<WebErrorInfo<WebError>>
{
public:
    WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response);
    WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response, bool isRetryable,
              WebError error, std::optional<std::string> message, ErrorInfoPtr innerError = nullptr,
              std::exception_ptr exception = nullptr);

    const std::shared_ptr<WebRequestBase>& Request() const { return _request; }
    /// May be present on a failure (an HTTP error status).
    const std::shared_ptr<const IWebResponse>& Response() const { return _response; }
    bool IsRetryable() const { return _isRetryable; }
    /// The kind of failure; `None` for a success. Does not count as checking the result.
    WebError Kind() const;

    std::string ToString() const;

private:
    std::shared_ptr<WebRequestBase> _request;
    std::shared_ptr<const IWebResponse> _response;
    bool _isRetryable;
};

struct WebRequestEventArgs
{
    std::shared_ptr<WebRequestBase> Request;
    /// Absent for the start of a request.
    std::optional<WebResult> Result;
};

using WebRequestEvent = Event<const WebRequestEventArgs&>;

/// One HTTP request: configured, sent once, completed once with a `WebResult` (never an exception), then disposed
/// by its owner. `OnRequestStarted` is raised when it starts, and exactly one of `OnSuccess` and `OnError` when it
/// has an outcome.
class WebRequestBase : public IDisposable
{
public:
    WebRequestEvent OnRequestStarted;
    WebRequestEvent OnError;
    WebRequestEvent OnSuccess;

    virtual void SetUrl(std::string url) = 0;
    virtual std::string Url() const = 0;
    virtual void SetMethod(WebMethod method) = 0;
    virtual WebMethod Method() const = 0;
    virtual WebHeaders& Headers() = 0;
    virtual const WebHeaders& Headers() const = 0;

    /// The form parameters the request was made from, when a client set them.
    std::optional<WebHeaders> Parameters;

    /// Time since the request was sent.
    virtual TimeSpan AgeTimeSpan() const = 0;
    /// Zero means none.
    virtual TimeSpan TimeoutTimeSpan() const = 0;
    virtual void SetTimeoutTimeSpan(TimeSpan timeout) = 0;
    virtual TimeSpan ProgressTimeoutTimeSpan() const = 0;
    virtual void SetProgressTimeoutTimeSpan(TimeSpan timeout) = 0;
    /// When true every attempt gets the whole time-out instead of what remains since sending.
    virtual bool TimeoutExcludesPreparationTasks() const = 0;
    virtual void SetTimeoutExcludesPreparationTasks(bool excludes) = 0;

    virtual std::optional<std::string> Bytes() const = 0;
    virtual void SetBytes(std::optional<std::string> bytes) = 0;
    virtual std::optional<std::string> Text() const = 0;
    virtual void SetText(std::optional<std::string> text) = 0;

    /// While true, a finished request is not reported as finished.
    virtual bool HoldCompletion() const = 0;
    virtual void SetHoldCompletion(bool hold) = 0;

    virtual Task<WebResult> Send() = 0;
    virtual bool HasSent() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    virtual float UploadProgress() const = 0;
};

/// A request whose address, method, headers and time-outs are plain stored values.
class StoredWebRequest : public WebRequestBase
{
public:
    void SetUrl(std::string url) override { _url = std::move(url); }
    std::string Url() const override { return _url; }
    void SetMethod(WebMethod method) override { _method = method; }
    WebMethod Method() const override { return _method; }
    WebHeaders& Headers() override { return _headers; }
    const WebHeaders& Headers() const override { return _headers; }
    TimeSpan TimeoutTimeSpan() const override { return _timeout; }
    void SetTimeoutTimeSpan(TimeSpan timeout) override { _timeout = timeout; }
    TimeSpan ProgressTimeoutTimeSpan() const override { return _progressTimeout; }
    void SetProgressTimeoutTimeSpan(TimeSpan timeout) override { _progressTimeout = timeout; }
    bool TimeoutExcludesPreparationTasks() const override { return _timeoutExcludesPreparation; }
    void SetTimeoutExcludesPreparationTasks(bool excludes) override { _timeoutExcludesPreparation = excludes; }

protected:
    std::string _url;
    WebMethod _method = WebMethod::Get;
    WebHeaders _headers;
    TimeSpan _timeout;
    TimeSpan _progressTimeout;
    bool _timeoutExcludesPreparation = false;
};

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

/// A client whose rewrite hook and hold flag are plain stored values.
class StoredWebClient : public WebClientBase
{
public:
    const RewriteHook& GetRewriteHook() const override { return _rewriteHook; }
    void SetRewriteHook(RewriteHook hook) override { _rewriteHook = std::move(hook); }
    bool HoldCompletion() const override { return _holdCompletion; }
    void SetHoldCompletion(bool hold) override { _holdCompletion = hold; }

private:
    RewriteHook _rewriteHook;
    bool _holdCompletion = false;
};

namespace Detail {

/// Subscribes `client`'s events to those of `request`; each forwarder removes itself when it has run once. A guarded
/// forwarder calls every listener of the client whatever one of them throws.
void ForwardOnce(WebClientBase& client, WebRequestBase& request, bool guarded = false);

/// The same outcome, told of another request.
WebResult Rewrap(const WebResult& result, std::shared_ptr<WebRequestBase> request);

} // namespace Detail

} // namespace Corvane::Core

#pragma once

#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <deque>
#include <functional>

namespace Corvane::Core {

/// Puts a bounded queue in front of another client: at most `MaxConcurrentRequests` run at once, and while the net
/// status says offline the queue waits for connectivity, failing every waiting request when it does not come back in
/// time. Used from one thread.
class QueuedWebClient final : public WebClientBase
{
public:
    static constexpr int MaxRequestQueueSize = 256;

    /// A function queued in place of a request; called with `failure` false at its turn, true when the queue is
    /// purged or full.
    using DelayedWebRequest = std::function<void(bool failure)>;

    class QueuedRequest;

    QueuedWebClient(std::shared_ptr<WebClientBase> wrappedClient, std::shared_ptr<NetStatusBase> netStatus,
                    NetSettings settings, std::shared_ptr<ThreadDispatcherBase> threadDispatcher);

    const RewriteHook& GetRewriteHook() const override { return _wrappedClient->GetRewriteHook(); }
    void SetRewriteHook(RewriteHook hook) override { _wrappedClient->SetRewriteHook(std::move(hook)); }
    bool HoldCompletion() const override { return _holdCompletion; }
    void SetHoldCompletion(bool hold) override { _holdCompletion = hold; }

    /// Null once disposed.
    std::shared_ptr<WebRequestBase> CreateRequest(std::string url, std::optional<WebHeaders> parameters) override;
    std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, std::string url,
                                                  std::optional<std::string> payload) override;
    void QueueDelayedRequest(DelayedWebRequest requestFunc);

    /// Fails what waits in the queue; requests that run are left to finish.
    void Dispose() override;

private:
    struct RequestQueueItem
    {
        std::shared_ptr<QueuedRequest> Request;
        DelayedWebRequest RequestFunc;
    };

    std::shared_ptr<WebRequestBase> Wrap(std::shared_ptr<WebRequestBase> wrapped);
    bool Schedule(RequestQueueItem item);
    void PumpQueue();
    void DoActualSend(const std::shared_ptr<QueuedRequest>& request);
    void CompleteRequest(const std::shared_ptr<QueuedRequest>& request);
    void PurgeRequests(const std::string& message);

    std::deque<RequestQueueItem> _requestQueue;
    int _activeRequests = 0;
    bool _waitingForInternet = false;
    bool _pumpingQueue = false;
    bool _disposed = false;
    std::shared_ptr<NetStatusBase> _netStatus;
    NetSettings _settings;
    std::shared_ptr<WebClientBase> _wrappedClient;
    std::shared_ptr<ThreadDispatcherBase> _threadDispatcher;
    bool _holdCompletion = false;
};

/// A request of the queue: it forwards everything to the wrapped client's request, which it sends when its turn
/// comes, and answers with results that name it instead of the wrapped request.
class QueuedWebClient::QueuedRequest final : public WebRequestBase
{
public:
    QueuedRequest(QueuedWebClient& webClient, std::shared_ptr<WebRequestBase> request);

    const std::shared_ptr<WebRequestBase>& WrappedRequest() const { return _wrappedRequest; }

    void SetUrl(std::string url) override { _wrappedRequest->SetUrl(std::move(url)); }
    std::string Url() const override { return _wrappedRequest->Url(); }
    void SetMethod(WebMethod method) override { _wrappedRequest->SetMethod(method); }
    WebMethod Method() const override { return _wrappedRequest->Method(); }
    WebHeaders& Headers() override { return _wrappedRequest->Headers(); }
    const WebHeaders& Headers() const override { return std::as_const(*_wrappedRequest).Headers(); }
    TimeSpan AgeTimeSpan() const override { return _wrappedRequest->AgeTimeSpan(); }
    TimeSpan TimeoutTimeSpan() const override { return _wrappedRequest->TimeoutTimeSpan(); }
    void SetTimeoutTimeSpan(TimeSpan timeout) override { _wrappedRequest->SetTimeoutTimeSpan(timeout); }
    TimeSpan ProgressTimeoutTimeSpan() const override { return _wrappedRequest->ProgressTimeoutTimeSpan(); }
    void SetProgressTimeoutTimeSpan(TimeSpan timeout) override { _wrappedRequest->SetProgressTimeoutTimeSpan(timeout); }
    bool TimeoutExcludesPreparationTasks() const override { return _wrappedRequest->TimeoutExcludesPreparationTasks(); }
    void SetTimeoutExcludesPreparationTasks(bool excludes) override
    {
        _wrappedRequest->SetTimeoutExcludesPreparationTasks(excludes);
    }
    std::optional<std::string> Bytes() const override { return _wrappedRequest->Bytes(); }
    void SetBytes(std::optional<std::string> bytes) override { _wrappedRequest->SetBytes(std::move(bytes)); }
    std::optional<std::string> Text() const override { return _wrappedRequest->Text(); }
    void SetText(std::optional<std::string> text) override { _wrappedRequest->SetText(std::move(text)); }
    bool HoldCompletion() const override { return _wrappedRequest->HoldCompletion(); }
    void SetHoldCompletion(bool hold) override { _wrappedRequest->SetHoldCompletion(hold); }
    bool HasSent() const override { return _wrappedRequest->HasSent(); }
    float Progress() const override { return _wrappedRequest->Progress(); }
    float UploadProgress() const override { return _wrappedRequest->UploadProgress(); }

    /// Queues the request; the task completes with its result, or at once when the queue is full.
    Task<WebResult> Send() override;
    /// Fails the request unless it is disposed or already sent; no event is raised.
    void Fail(const std::string& message);
    bool IsFailed() const { return _failed; }
    bool IsDisposed() const { return _disposed; }
    void Complete(const WebResult& result);
    void Complete(const Task<WebResult>& faulted);

    /// A request disposed before its result completes with `Canceled`.
    void Dispose() override;

    std::string ToString() const override { return _wrappedRequest->ToString(); }

private:
    WebResult Failure(WebError error, std::string message);
    void Relay(WebRequestEvent& event, const WebRequestEventArgs& args);
    void HandleStarted(const WebRequestEventArgs& args) { Relay(OnRequestStarted, args); }
    void HandleSuccess(const WebRequestEventArgs& args) { Relay(OnSuccess, args); }
    void HandleError(const WebRequestEventArgs& args) { Relay(OnError, args); }

    Handle<QueuedWebClient> _webClient;
    /// Held only until the result is in, so that the result, which names this request, is not kept by it.
    std::optional<TaskCompletionSource<WebResult>> _sendTaskSrc;
    std::optional<std::string> _failure;
    bool _failed = false;
    bool _disposed = false;
    std::shared_ptr<WebRequestBase> _wrappedRequest;
    /// The wrapped request's events, relayed as this request's until it is disposed.
    Subscriptions _relayed;
};

} // namespace Corvane::Core

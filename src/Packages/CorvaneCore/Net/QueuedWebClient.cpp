/*
 * Each request of the wrapped client is wrapped in a queued one whose Send puts it at the back of
 * a queue; pumping takes items from the front while the net status says online and a slot is free.
 * A finished request gives its slot back and pumps again, so the queue drives itself without a
 * timer. While offline a single wait is pending, and its outcome either pumps or purges the queue.
 * Results and events travel back through the queued request, which puts itself in place of the
 * wrapped one. A request's task source is taken out by whoever settles it first, so one outcome
 * wins.
 */
#include "Packages/CorvaneCore/Net/QueuedWebClient.h"

#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Runtime/Handle.h"

namespace Corvane::Core {

QueuedWebClient::QueuedWebClient(std::shared_ptr<WebClientBase> wrappedClient, std::shared_ptr<NetStatusBase> netStatus,
                                 NetSettings settings, std::shared_ptr<ThreadDispatcherBase> threadDispatcher) :
    _netStatus(std::move(netStatus)), _settings(std::move(settings)), _wrappedClient(std::move(wrappedClient)),
    _threadDispatcher(std::move(threadDispatcher))
{}

std::shared_ptr<WebRequestBase> QueuedWebClient::CreateRequest(std::string url, std::optional<WebHeaders> parameters)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return nullptr;
    return Wrap(_wrappedClient->CreateRequest(std::move(url), std::move(parameters)));
}

std::shared_ptr<WebRequestBase> QueuedWebClient::CreateRequest(WebMethod method, std::string url,
                                                               std::optional<std::string> payload)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return nullptr;
    return Wrap(_wrappedClient->CreateRequest(method, std::move(url), std::move(payload)));
}

// The client's listeners are reached in two steps: the wrapped request's event is relayed by the
// queued request, whose own event is then forwarded to the client. Forwarding from the wrapped
// request directly would hand them arguments that name the wrong request.
std::shared_ptr<WebRequestBase> QueuedWebClient::Wrap(std::shared_ptr<WebRequestBase> wrapped)
{
    if (!wrapped)
        return nullptr;
    // The flag is copied at creation, so changing it on the client later does not reach requests
    // already made.
    wrapped->SetHoldCompletion(_holdCompletion);
    const auto queued = New<QueuedRequest>(*this, std::move(wrapped));
    Detail::ForwardOnce(*this, *queued);
    return queued;
}

void QueuedWebClient::QueueDelayedRequest(DelayedWebRequest requestFunc)
{
    if (!Preconditions::False(_disposed, "disposed") || !Preconditions::NotNull(requestFunc, "requestFunc"))
        return;
    // The function is moved into the queue item, so a copy is kept to call if the item is refused.
    const DelayedWebRequest caller = requestFunc;
    // A function that finds no room is told so at once, as a purge would tell it, so that its caller never waits.
    if (!Schedule({nullptr, std::move(requestFunc)}))
        caller(true);
}

// With 256 items waiting the next one is refused, but the queue is pumped all the same. An
// accepted item may already have been run or purged by the time this returns true.
bool QueuedWebClient::Schedule(RequestQueueItem item)
{
    const bool accepted = _requestQueue.size() < MaxRequestQueueSize;
    if (accepted)
        _requestQueue.push_back(std::move(item));
    PumpQueue();
    return accepted;
}

void QueuedWebClient::PumpQueue()
{
    // A queued function, or a request that ends at once, can lead back here from inside the loop
    // below. The nested call returns and the outer loop picks up the new item or the freed slot,
    // which keeps the order and avoids recursion.
    if (_pumpingQueue)
        return;
    if (_netStatus->IsOnline()) {
        _pumpingQueue = true;
        // Resets the flag on every way out of the block, an exception from a queued function
        // included; a flag left set would stop the queue for good.
        struct ClearPumping
        {
            bool& Flag;
            ~ClearPumping() { Flag = false; }
        } clear{_pumpingQueue};
        while (_activeRequests < _settings.MaxConcurrentRequests() && _netStatus->IsOnline() &&
               !_requestQueue.empty()) {
            RequestQueueItem item = std::move(_requestQueue.front());
            _requestQueue.pop_front();
            // Functions take no slot. With a limit of 4 and 3 requests active, two functions
            // followed by two requests run both functions and start the first request; the second
            // waits.
            if (!item.Request) {
                item.RequestFunc(false);
                continue;
            }
            // Counted before sending, because a request that ends at once gives the slot back
            // inside the call.
            ++_activeRequests;
            DoActualSend(item.Request);
        }
        return;
    }
    // One wait serves the whole queue, so items added while it is pending share its remaining time
    // instead of getting a full time-out each.
    if (_waitingForInternet)
        return;
    const TimeSpan timeout = _settings.WebQueueWaitForInternetTimeoutTimeSpan();
    if (timeout == TimeSpan::Zero()) {
        PurgeRequests("No Internet connection, failing immediately.");
        return;
    }
    // Set before the wait starts, so that a callback run at once clears the flag instead of having
    // it set again behind it.
    _waitingForInternet = true;
    CallbackWithTimeout(
        _netStatus->WaitUntilOnline(),
        // The net status keeps the wait, and this client keeps the net status: only a weak tie avoids a cycle.
        [client = Handle<QueuedWebClient>(this), timeout](const Task<>&, bool) {
            const auto self = client.Lock();
            if (!self)
                return;
            self->_waitingForInternet = false;
            // What counts is the answer now, not whether the wait timed out.
            if (self->_netStatus->IsOnline())
                self->PumpQueue();
            else
                self->PurgeRequests("No Internet connection after " + timeout.ToString());
        },
        timeout, _threadDispatcher)
        .Forget();
}

void QueuedWebClient::DoActualSend(const std::shared_ptr<QueuedRequest>& request)
{
    // The request may have been disposed or failed while it waited. It already holds a slot, so it
    // still goes through CompleteRequest to give it back.
    if (request->IsDisposed() || request->IsFailed()) {
        CompleteRequest(request);
        return;
    }
    request->WrappedRequest()->Send().Callback([self = Self(this), request](const Task<WebResult>& done) {
        // A task that succeeds can still carry a failed WebResult; the other branch is for a task
        // that was cancelled or threw.
        if (done.IsSucceeded())
            request->Complete(done.Result());
        else
            request->Complete(done);
        self->CompleteRequest(request);
    });
}

// Ends the slot taken in PumpQueue, so it must run exactly once for each request counted there.
// The result has to be set before this call, since Dispose settles an open task as Canceled.
void QueuedWebClient::CompleteRequest(const std::shared_ptr<QueuedRequest>& request)
{
    --_activeRequests;
    request->Dispose();
    PumpQueue();
}

void QueuedWebClient::PurgeRequests(const std::string& message)
{
    // Each item leaves the queue before its callback runs, so a callback may add items; those are
    // purged by the same loop.
    while (!_requestQueue.empty()) {
        RequestQueueItem item = std::move(_requestQueue.front());
        _requestQueue.pop_front();
        if (!item.Request) {
            item.RequestFunc(true);
            continue;
        }
        // Fail comes first because it does nothing on a disposed request, and the caller would
        // then see Canceled instead of the purge message.
        item.Request->Fail("Purging all web requests: " + message);
        item.Request->Dispose();
    }
}

void QueuedWebClient::Dispose()
{
    if (_disposed)
        return;
    // Set before purging, so that a callback of the purge that asks for a new request or queues a
    // function is turned away.
    _disposed = true;
    PurgeRequests("The QueuedWebClient is being disposed.");
}

QueuedWebClient::QueuedRequest::QueuedRequest(QueuedWebClient& webClient, std::shared_ptr<WebRequestBase> request) :
    _webClient(&webClient)
{
    if (!Preconditions::NotNull(request, "request"))
        return;
    _wrappedRequest = std::move(request);
    _sendTaskSrc.emplace();
    _relayed.Add(_wrappedRequest->OnRequestStarted, this, &QueuedRequest::HandleStarted);
    _relayed.Add(_wrappedRequest->OnSuccess, this, &QueuedRequest::HandleSuccess);
    _relayed.Add(_wrappedRequest->OnError, this, &QueuedRequest::HandleError);
}

// Builds a failure without a response; every kind except Canceled is marked retryable.
WebResult QueuedWebClient::QueuedRequest::Failure(WebError error, std::string message)
{
    return WebResult(Self(this), nullptr, error != WebError::Canceled, error, std::move(message));
}

Task<WebResult> QueuedWebClient::QueuedRequest::Send()
{
    if (!Preconditions::False(_disposed, "disposed"))
        return Task<WebResult>::FromResult(Failure(WebError::UnknownError, "QueuedRequest is disposed"));
    if (_failed)
        return Task<WebResult>::FromResult(Failure(WebError::UnknownError, _failure.value_or("")));
    if (!_sendTaskSrc)
        return Task<WebResult>::FromResult(Failure(WebError::UnknownError, "QueuedRequest was sent before"));
    // The task is fetched before scheduling, because Schedule may finish the request and empty the
    // source before it returns.
    const Task<WebResult> sent = _sendTaskSrc->GetTask();
    const auto client = _webClient.Lock();
    if (client && client->Schedule({Self(this), nullptr}))
        return sent;
    _sendTaskSrc.reset();
    return Task<WebResult>::FromResult(Failure(WebError::UnknownError, "QueuedRequest is overflown"));
}

void QueuedWebClient::QueuedRequest::Fail(const std::string& message)
{
    if (_disposed || !_wrappedRequest || _wrappedRequest->HasSent())
        return;
    _failed = true;
    _failure = message;
    // The source is emptied before the result is set, so a continuation that calls back into this
    // request finds nothing left to settle.
    if (const auto source = std::exchange(_sendTaskSrc, std::nullopt))
        source->TrySetResult(Failure(WebError::UnknownError, message));
}

void QueuedWebClient::QueuedRequest::Complete(const WebResult& result)
{
    if (const auto source = std::exchange(_sendTaskSrc, std::nullopt))
        source->TrySetResult(Detail::Rewrap(result, Self(this)));
}

void QueuedWebClient::QueuedRequest::Complete(const Task<WebResult>& faulted)
{
    if (const auto source = std::exchange(_sendTaskSrc, std::nullopt)) {
        if (faulted.IsCanceled())
            source->TrySetCanceled();
        else
            source->TrySetException(faulted.Errors());
    }
}

// The result is rewrapped for the event alone; the task of Send gets its own copy in Complete.
// Without listeners no copy is made.
void QueuedWebClient::QueuedRequest::Relay(WebRequestEvent& event, const WebRequestEventArgs& args)
{
    if (!event.HasListeners())
        return;
    std::optional<WebResult> result;
    if (args.Result) {
        result = Detail::Rewrap(*args.Result, Self(this));
        result->PreventUncheckedError();
    }
    event.Raise(WebRequestEventArgs{Self(this), std::move(result)});
}

void QueuedWebClient::QueuedRequest::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    // Relaying stops first, so nothing the wrapped request raises while it is disposed reaches
    // this request's listeners.
    _relayed.Clear();
    if (_wrappedRequest)
        _wrappedRequest->Dispose();
    // A request that is dropped from the queue before its turn would otherwise leave its caller waiting for ever.
    if (const auto source = std::exchange(_sendTaskSrc, std::nullopt))
        source->TrySetResult(Failure(WebError::Canceled, "QueuedRequest was disposed before it was sent"));
}

} // namespace Corvane::Core

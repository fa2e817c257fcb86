#pragma once

#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/NovumWebRequestWrapper.h"
#include "Packages/CorvaneCore/Net/StoredWebRequest.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebResult.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

namespace Corvane::Core {

class NovumWebRequest;

struct InternalWebErrorEventArgs
{
    std::shared_ptr<NovumWebRequest> Request;
    /// The engine's error text of the failed attempt.
    std::string Error;
    bool WillRetry;
};

/// A request on the engine's web requests: an overall time-out across attempts, a time-out for an attempt that makes
/// no progress, silent repeats after low-level network failures, and the engine's and operating systems' error texts
/// mapped to `WebError` kinds with a retry flag. Runs on the main thread.
class NovumWebRequest final : public StoredWebRequest
{
public:
    NovumWebRequest(RewriteHook rewriteHook, const NetSettings& settings,
                    std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
                    NovumWebRequestProxyFactory createNovumWebRequestProxy);

    /// Every low-level failure of an attempt, also those repeated silently.
    Event<const InternalWebErrorEventArgs&> OnInternalWebError;

    TimeSpan AgeTimeSpan() const override;
    std::optional<std::string> Bytes() const override { return _bytes; }
    void SetBytes(std::optional<std::string> bytes) override { _bytes = std::move(bytes); }
    /// The body as UTF-8 text; absent once disposed.
    std::optional<std::string> Text() const override;
    void SetText(std::optional<std::string> text) override;
    bool HoldCompletion() const override;
    void SetHoldCompletion(bool hold) override;

    Task<WebResult> Send() override;
    bool HasSent() const override { return !_disposed && _sent; }
    float Progress() const override;
    float UploadProgress() const override;
    /// The current attempt; null between attempts and once disposed.
    std::shared_ptr<NovumWebRequestWrapper> WrappedRequest() const { return _disposed ? nullptr : _wrapper; }

    /// Ends the current attempt; the request completes with `Canceled`.
    void Dispose() override;

    /// Method, address, body and headers; the values of "Authorization" and "token" are masked.
    std::string ToString() const override;

    /// Whether an engine error is worth repeating the attempt for.
    static bool IsRetryableLowLevelNetworkError(const std::optional<std::string>& error, NovumWebRequestError code);
    /// The code at the front of an error text of the form "code, description"; -1 for none.
    static int ParseiOSErrorCodeFromErrorString(std::string_view error);
    static WebError GetWebError(const std::optional<std::string>& error);

private:
    struct Remaining
    {
        TimeSpan Time;
        bool TimedOut;
    };

    Remaining CheckTaskTimedOut() const;
    WebResult Failure(WebError error, std::string message, bool retryable = true);
    WebResult GetResult(const NovumWebRequestWrapper& wrapper);
    void Report(const WebResult& result);
    std::string TimedOutMessage() const;

    std::optional<std::string> _bytes;
    bool _disposed = false;
    float _sentTime = 0;
    RewriteHook _rewriteHook;
    std::shared_ptr<ThreadDispatcherBase> _threadDispatcher;
    bool _sent = false;
    int _maxRetries;
    bool _holdCompletion = false;
    std::shared_ptr<NovumWebRequestWrapper> _wrapper;
    NovumWebRequestProxyFactory _createNovumWebRequestProxy;
};

} // namespace Corvane::Core

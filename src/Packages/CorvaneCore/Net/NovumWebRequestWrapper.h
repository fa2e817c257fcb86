#pragma once

#include "Packages/CorvaneCore/Net/INovumWebRequestProxy.h"

#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"

namespace Corvane::Core {

/// One attempt of a request: one engine request, looked at in a frame when it ends or something else changes. Only a
/// progress time-out needs a look every frame, as progress is only read.
class NovumWebRequestWrapper final : public IDisposable
{
public:
    NovumWebRequestWrapper(std::string url, WebMethod method, const WebHeaders& headers,
                           const std::optional<std::string>& bytesToUpload,
                           const NovumWebRequestProxyFactory& createProxy);

    /// While true a finished engine request is not reported.
    bool HoldCompletion() const { return _holdCompletion; }
    void SetHoldCompletion(bool hold);
    /// Seconds; 0 means none.
    float ProgressTimeout = 0;
    /// When present, replaces the measured progress.
    std::optional<float> FakeProgress;

    /// True when the engine request finished (and is not held); false when the attempt ended otherwise: disposed,
    /// timed out, or without progress for too long.
    Task<bool> Run();
    bool IsWebRequestTimedOut() const;
    bool IsWebRequestProgressTimedOut() const;
    float GetProgress() const;

    /// Ends a running attempt as finished, with these in place of the engine's answer.
    void FakeResponse(std::string error, WebHeaders responseHeaders, std::string text);
    void FakeTimeout();

    int ResponseCode() const;
    WebHeaders ResponseHeaders() const;
    std::optional<std::string> Error() const;
    std::optional<std::string> DownloadedText() const;
    float DownloadProgress() const { return _disposed ? 0 : _proxy->DownloadProgress(); }
    float UploadProgress() const { return _disposed ? 0 : _proxy->UploadProgress(); }
    NovumWebRequestError RequestError() const;
    /// Whole seconds; 0 means none.
    void SetRequestTimeout(int seconds);

    void Dispose() override;

private:
    void Frame();
    void Stop();
    /// Asks for a frame in which the attempt is looked at, while it runs.
    void Wake() const;

    std::string _url;
    std::unique_ptr<INovumWebRequestProxy> _proxy;
    std::optional<TaskCompletionSource<bool>> _taskSource;
    std::optional<std::string> _fakeText;
    std::optional<std::string> _fakeError;
    std::optional<WebHeaders> _fakeResponseHeaders;
    bool _fakeTimeout = false;
    bool _holdCompletion = false;
    double _lastProgressChangeTime;
    float _lastProgress = 0;
    bool _started = false;
    bool _disposed = false;
    /// The frames that look at the request, while it runs, and the last frame that looked, which the answer reads:
    /// it may outlive the request.
    Subscriptions _frames;
    std::shared_ptr<std::int64_t> _lastLook = std::make_shared<std::int64_t>(-1);
};

} // namespace Corvane::Core

/*
 * Drives one engine request from the frames of the main loop. Run subscribes Frame and hands out a
 * task; the first frame sends the request, later ones watch progress, time-outs and completion,
 * and Stop completes the task. Since the loop may rest between frames, a change that matters must
 * ask for one. _taskSource is present only while the attempt is waiting, and is emptied as the
 * task is completed.
 */
#include "Packages/CorvaneCore/Net/NovumWebRequestWrapper.h"

#include "Packages/CorvaneCore/Net/INovumWebRequestProxy.h"
#include "Packages/CorvaneCore/Net/NovumWebRequestProxy.h"

#include "Runtime/MainLoop.h"

namespace Corvane::Core {

// An empty factory falls back to the host's proxy. The progress clock starts at construction, not
// when the request is sent.
NovumWebRequestWrapper::NovumWebRequestWrapper(std::string url, WebMethod method, const WebHeaders& headers,
                                               const std::optional<std::string>& bytesToUpload,
                                               const NovumWebRequestProxyFactory& createProxy) :
    _url(std::move(url)), _proxy(createProxy ? createProxy() : NovumWebRequestProxy::CreateProxy()),
    _lastProgressChangeTime(MainLoop::RealTime())
{
    _proxy->InitializeNovumWebRequestProxy(_url, WireName(method));
    // An empty body is treated like none.
    if (bytesToUpload && !bytesToUpload->empty())
        _proxy->SetUploadBytes(*bytesToUpload);
    for (const auto& [name, value] : headers)
        _proxy->SetRequestHeader(name, value);
}

Task<bool> NovumWebRequestWrapper::Run()
{
    if (_disposed)
        return Task<bool>::FromResult(false);
    _taskSource.emplace();
    const Task<bool> ran = _taskSource->GetTask();
    _frames.Add(MainLoop::Current().OnUpdate, this, &NovumWebRequestWrapper::Frame);
    // The request is sent from a frame, so a resting loop has to be asked for one.
    MainLoop::RequestFrame();
    return ran;
}

void NovumWebRequestWrapper::Frame()
{
    *_lastLook = MainLoop::FrameCount();
    if (!_started) {
        _started = true;
        _proxy->Send();
        // The loop can rest while the request is out: its end asks for the frame that reports it. An end that comes
        // in a frame before the request's look in it, as the host's answers come, is reported by that look.
        _proxy->WhenDone([look = std::weak_ptr(_lastLook)] {
            // The pointer has expired if the wrapper is gone, and then no frame is needed.
            const auto last = look.lock();
            if (last && (!MainLoop::InFrame() || *last == MainLoop::FrameCount()))
                MainLoop::RequestFrame();
        });
    } else {
        if (_disposed) {
            // Completes the task with false after a disposal, for which Dispose asked for this
            // frame.
            Stop();
            return;
        }
        const float progress = GetProgress();
        // A change in either direction counts as progress and restarts the clock.
        if (progress != _lastProgress) {
            _lastProgress = progress;
            _lastProgressChangeTime = MainLoop::RealTime();
        }
    }
    // A hold keeps a finished request waiting, but a time-out still ends it.
    if (IsWebRequestTimedOut() || IsWebRequestProgressTimedOut() || (_proxy->IsDone() && !_holdCompletion))
        Stop();
    else if (ProgressTimeout != 0)
        // Progress is only read, so an attempt that must keep making it is looked at every frame.
        MainLoop::RequestFrame();
}

void NovumWebRequestWrapper::Wake() const
{
    if (_taskSource)
        MainLoop::RequestFrame();
}

// Lifting the hold needs a frame, as the request may have finished earlier and would ask for none
// itself.
void NovumWebRequestWrapper::SetHoldCompletion(bool hold)
{
    _holdCompletion = hold;
    Wake();
}

void NovumWebRequestWrapper::FakeTimeout()
{
    _fakeTimeout = true;
    Wake();
}

void NovumWebRequestWrapper::Stop()
{
    _frames.Clear();
    // The source is taken out before the result is set, so code resumed by it finds the attempt no
    // longer running. The result can be true for a timed-out request, so the caller must test the
    // time-out first.
    if (const auto source = std::exchange(_taskSource, std::nullopt))
        source->TrySetResult(!_disposed && _proxy->IsDone() && !_holdCompletion);
}

bool NovumWebRequestWrapper::IsWebRequestTimedOut() const
{
    return _fakeTimeout || _proxy->IsTimedOut();
}

bool NovumWebRequestWrapper::IsWebRequestProgressTimedOut() const
{
    // With a limit of 20 and the last change at 100, the attempt ends in the first frame after
    // 120.
    return ProgressTimeout != 0 && MainLoop::RealTime() - _lastProgressChangeTime > ProgressTimeout;
}

float NovumWebRequestWrapper::GetProgress() const
{
    return FakeProgress ? *FakeProgress : _proxy->DownloadProgress() + _proxy->UploadProgress();
}

// Status and error value still come from the proxy. Before a real answer the status is 0, so a
// faked one has to be given in a "STATUS" header.
void NovumWebRequestWrapper::FakeResponse(std::string error, WebHeaders responseHeaders, std::string text)
{
    if (_disposed)
        return;
    _fakeError = std::move(error);
    _fakeResponseHeaders = std::move(responseHeaders);
    _fakeText = std::move(text);
    if (const auto source = std::exchange(_taskSource, std::nullopt))
        source->TrySetResult(true);
}

int NovumWebRequestWrapper::ResponseCode() const
{
    return _disposed ? 0 : static_cast<int>(_proxy->ResponseCode());
}

WebHeaders NovumWebRequestWrapper::ResponseHeaders() const
{
    if (_disposed)
        return {};
    return _fakeResponseHeaders ? *_fakeResponseHeaders : _proxy->GetResponseHeaders();
}

std::optional<std::string> NovumWebRequestWrapper::Error() const
{
    if (_disposed)
        return std::nullopt;
    std::string error = _fakeError ? *_fakeError : _proxy->Error();
    // An empty text becomes no value, so callers can test for an error by presence alone.
    return error.empty() ? std::nullopt : std::optional(std::move(error));
}

std::optional<std::string> NovumWebRequestWrapper::DownloadedText() const
{
    if (_disposed)
        return std::nullopt;
    return _fakeText ? _fakeText : std::optional(_proxy->DownloadedText());
}

NovumWebRequestError NovumWebRequestWrapper::RequestError() const
{
    return _disposed ? NovumWebRequestError::Unknown : _proxy->RequestError();
}

// Must be called before the first frame, which sends the request with the limit set by then.
void NovumWebRequestWrapper::SetRequestTimeout(int seconds)
{
    if (!_disposed)
        _proxy->SetTimeout(seconds);
}

void NovumWebRequestWrapper::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    _proxy->Dispose();
    // The frame asked for here finds _disposed and completes the task; without it the caller could
    // go on waiting.
    Wake();
}

} // namespace Corvane::Core

#pragma once

#include "Packages/CorvaneCore/Net/StoredWebRequest.h"
#include "Packages/CorvaneCore/Net/WebResult.h"

namespace Corvane::Core {

/// A request whose outcome is set by code, for placeholders and tests. `Send` completes once an outcome is set,
/// at once when it was set before; its events follow the completion.
class WebRequestManual final : public StoredWebRequest
{
public:
    WebRequestManual(WebMethod method, std::string url, std::optional<std::string> bytes);

    TimeSpan AgeTimeSpan() const override;
    /// Bytes and text are stored apart: setting one leaves the other.
    std::optional<std::string> Bytes() const override { return _bytes; }
    void SetBytes(std::optional<std::string> bytes) override { _bytes = std::move(bytes); }
    std::optional<std::string> Text() const override { return _text; }
    void SetText(std::optional<std::string> text) override { _text = std::move(text); }
    bool HoldCompletion() const override { return _holdCompletion; }
    void SetHoldCompletion(bool hold) override { _holdCompletion = hold; }

    Task<WebResult> Send() override;
    bool HasSent() const override { return _sentTime.has_value(); }
    float Progress() const override { return _completed ? 1.0f : 0.0f; }
    float UploadProgress() const override { return HasSent() ? 1.0f : 0.0f; }

    void SetSuccess(std::shared_ptr<const IWebResponse> response);
    void SetError(bool isRetryable, WebError error, std::string message);

    /// Completes the request with `Canceled` and "disposing".
    void Dispose() override;

    std::string ToString() const override;

private:
    struct Outcome
    {
        std::shared_ptr<const IWebResponse> Response;
        bool IsRetryable = false;
        WebError Error = WebError::None;
        std::string Message;
    };

    WebResult MakeResult() const;
    void Complete();

    std::optional<std::string> _bytes;
    std::optional<std::string> _text;
    bool _holdCompletion = false;
    std::optional<float> _sentTime;
    std::optional<Outcome> _outcome;
    /// Only while a send waits for its outcome, so that a result, which names this request, is not held by it.
    std::optional<TaskCompletionSource<WebResult>> _sendTcs;
    bool _completed = false;
    bool _disposed = false;
};

} // namespace Corvane::Core

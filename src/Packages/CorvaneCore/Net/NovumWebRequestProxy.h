/*
 * Declares the proxy whose state is a request being filled in and, after Send, the transfer that
 * answers it. The getters depend on that transfer: progress can be read while it runs, but status,
 * error and body stay 0 or empty until it is done.
 */
#pragma once

#include "Packages/CorvaneCore/Net/INovumWebRequestProxy.h"
#include "Packages/CorvaneCore/Net/WebTypes.h"

#include "Platform/Net/Http.h"
#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/IHttpClient.h"

#include "Runtime/DateTime.h"

#include <memory>
#include <string>

namespace Corvane::Core {

/// The proxy over the host's HTTP client.
class NovumWebRequestProxy final : public INovumWebRequestProxy
{
public:
    explicit NovumWebRequestProxy(std::shared_ptr<Platform::IHttpClient> client);

    /// Over the host's client.
    static std::unique_ptr<INovumWebRequestProxy> CreateProxy();

    void InitializeNovumWebRequestProxy(std::string url, std::string method) override;
    // Replaces the whole body; it has an effect only before Send.
    void SetUploadBytes(std::string bytes) override { _request.Body = std::move(bytes); }
    void SetRequestHeader(std::string name, std::string value) override;
    int Timeout() const override { return static_cast<int>(_timeout.WholeSeconds()); }
    // Takes whole seconds, so Timeout() gives back the same number.
    void SetTimeout(int seconds) override { _timeout = TimeSpan::FromSeconds(seconds); }
    void Send() override;
    bool IsDone() const override { return _transfer && _transfer->IsDone(); }
    void WhenDone(std::function<void()> onDone) override;
    float UploadProgress() const override { return _transfer ? _transfer->UploadProgress : 0; }
    float DownloadProgress() const override { return _transfer ? _transfer->DownloadProgress : 0; }
    std::int64_t ResponseCode() const override { return IsDone() ? _transfer->Response().Status : 0; }
    // An empty text can mean either no error or not finished yet, so ask IsDone first.
    std::string Error() const override { return IsDone() ? _transfer->Response().ErrorText : std::string(); }
    NovumWebRequestError RequestError() const override;
    WebHeaders GetResponseHeaders() const override;
    std::string DownloadedText() const override { return IsDone() ? _transfer->Response().Body : std::string(); }
    bool IsTimedOut() const override;
    void Dispose() override;

private:
    std::shared_ptr<Platform::IHttpClient> _client;
    Platform::HttpRequest _request;
    // Kept apart from the request until Send copies it there.
    TimeSpan _timeout;
    // Null until Send, which is why the getters test it first.
    std::shared_ptr<Platform::HttpTransfer> _transfer;
    bool _isSent = false;
    // Meaningful only once _isSent is true.
    DateTime _sendDateTime;
};

} // namespace Corvane::Core

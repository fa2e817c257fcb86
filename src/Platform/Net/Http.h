#pragma once

#include "Runtime/MainLoop.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name, whatever its case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest
{
    std::string Method = "GET";
    std::string Url{};
    HttpHeaders Headers{};
    std::string Body{};
    /// Measured on the main loop's clock; zero means none.
    TimeSpan Timeout{};
};

enum class HttpError {
    None = 0,
    Unknown = 2,
    UnsupportedProtocol = 4,
    MalformedUrl = 5,
    CannotResolveHost = 7,
    CannotConnectToHost = 8,
    /// The server answered with a status of 400 or above.
    Status = 10,
    Timeout = 14,
    SslCannotConnect = 16,
    Aborted = 17,
    TooManyRedirects = 18,
    FailedToReceiveData = 22,
    SslCertificateError = 23,
    InvalidHeader = 33,
};

struct HttpResponse
{
    /// 0 when no answer came.
    int Status = 0;
    HttpHeaders Headers{};
    std::string Body{};
    HttpError Error = HttpError::None;
    /// Empty exactly when `Error` is `None`. Callers classify failures by these texts, such as "Request timeout".
    std::string ErrorText{};

    /// What a server answered; a status of 400 or above is an error that still has its body.
    static HttpResponse Answered(int status, std::string body = {}, HttpHeaders headers = {});
    static HttpResponse Failed(HttpError error);

    bool IsSuccess() const { return Error == HttpError::None; }
};

/// One request under way, which runs to its end whether or not anybody keeps it. Poll it or await `Completion`.
class HttpTransfer : public virtual Object
{
public:
    explicit HttpTransfer(TimeSpan timeout);

    /// Completes on the main thread, never inside `Send`, and never faults.
    Task<HttpResponse> Completion() const { return _completion.GetTask(); }
    bool IsDone() const { return _response.has_value(); }
    /// Throws until the transfer is done.
    const HttpResponse& Response() const { return _response.value(); }
    /// Ends the transfer with `Aborted`, unless it is done.
    void Abort();

    /// For clients: the first outcome wins.
    void Complete(HttpResponse response);

    /// From 0 to 1.
    float UploadProgress = 0;
    float DownloadProgress = 0;

private:
    TaskCompletionSource<HttpResponse> _completion;
    std::optional<HttpResponse> _response;
    TimerId _timeout = TimerId::None;
};

/// HTTP and HTTPS, on the main thread. Certificates are always checked.
class IHttpClient : public virtual Object
{
public:
    virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request) = 0;
};

} // namespace Platform

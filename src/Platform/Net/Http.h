#pragma once

#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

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

} // namespace Platform

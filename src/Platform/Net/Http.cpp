/*
 * Builds the responses that transfers end with. Answered wraps what a server sent and Failed an
 * error without an answer; both keep the error and its text in step. FindHeader scans in order, so
 * the first of several equal names wins.
 */
#include "Platform/Net/Http.h"

#include "Runtime/Strings.h"

namespace Platform {

namespace {

constexpr int FirstErrorStatus = 400;

std::string TextOf(HttpError error)
{
    // Callers tell failures apart by these texts, so their exact wording matters, down to the full
    // stop that some have and others lack.
    switch (error) {
    case HttpError::UnsupportedProtocol: return "Unsupported Protocol";
    case HttpError::MalformedUrl: return "Malformed URL";
    case HttpError::CannotResolveHost: return "Cannot resolve destination host";
    case HttpError::CannotConnectToHost: return "Cannot connect to destination host.";
    case HttpError::Timeout: return "Request timeout";
    case HttpError::SslCannotConnect: return "Unable to complete SSL connection";
    case HttpError::Aborted: return "Request aborted";
    case HttpError::TooManyRedirects: return "Redirect limit exceeded";
    case HttpError::FailedToReceiveData: return "The network connection was lost.";
    case HttpError::SslCertificateError: return "The server's certificate is not trusted";
    case HttpError::InvalidHeader: return "A header contains invalid characters";
    default: return "Unknown Error";
    }
}

} // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

HttpResponse HttpResponse::Answered(int status, std::string body, HttpHeaders headers)
{
    HttpResponse response{.Status = status, .Headers = std::move(headers), .Body = std::move(body)};
    // A 404 gives the error Status with the text "HTTP/1.1 404" and keeps its body and headers; a
    // 399 stays a success with no text.
    if (status >= FirstErrorStatus) {
        response.Error = HttpError::Status;
        response.ErrorText = "HTTP/1.1 " + std::to_string(status);
    }
    return response;
}

HttpResponse HttpResponse::Failed(HttpError error)
{
    // Status stays 0, by which HttpTransfer::Complete knows to leave the progress as it was.
    return {.Error = error, .ErrorText = TextOf(error)};
}

} // namespace Platform

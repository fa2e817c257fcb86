#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/ErrorHandling/WebErrorInfo.h"
#include "Packages/CorvaneCore/Net/IWebResponse.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {

class WebRequestBase;

/// The outcome of one HTTP request: a success with its response, or a failure with a `WebError` kind and a retry
/// flag. The kind of a failure is `ErrorInfo()->Error().ErrorType()`.
class WebResult : public Result<WebErrorInfo<WebError>>
{
public:
    WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response);
    WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response, bool isRetryable,
              WebError error, std::optional<std::string> message, ErrorInfoPtr innerError = nullptr,
              std::exception_ptr exception = nullptr);

    const std::shared_ptr<WebRequestBase>& Request() const { return _request; }
    /// May be present on a failure (an HTTP error status).
    const std::shared_ptr<const IWebResponse>& Response() const { return _response; }
    bool IsRetryable() const { return _isRetryable; }
    /// The kind of failure; `None` for a success. Does not count as checking the result.
    WebError Kind() const;

    std::string ToString() const;

private:
    std::shared_ptr<WebRequestBase> _request;
    std::shared_ptr<const IWebResponse> _response;
    bool _isRetryable;
};

} // namespace Corvane::Core

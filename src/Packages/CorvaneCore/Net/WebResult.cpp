#include "Packages/CorvaneCore/Net/WebResult.h"

#include "Packages/CorvaneCore/Net/IWebResponse.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"

#include "Runtime/Format.h"

namespace Corvane::Core {

WebResult::WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response) :
    _request(std::move(request)), _response(std::move(response)), _isRetryable(false)
{}

WebResult::WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<const IWebResponse> response,
                     bool isRetryable, WebError error, std::optional<std::string> message, ErrorInfoPtr innerError,
                     std::exception_ptr exception) :
    Result(std::make_shared<const Core::ErrorInfo<WebErrorInfo<WebError>>>(
        WebErrorInfo<WebError>(error, request, response), std::move(message), std::move(innerError),
        std::move(exception))),
    _request(std::move(request)), _response(std::move(response)), _isRetryable(isRetryable)
{}

WebError WebResult::Kind() const
{
    return PeekError() ? PeekError()->Error().ErrorType() : WebError::None;
}

std::string WebResult::ToString() const
{
    const std::string request = _request ? _request->ToString() : std::string();
    const std::string response = _response ? _response->ToString() : std::string();
    if (PeekSuccessful())
        return Format("Success - Request: {0}\nResponse: {1}", request, response);
    return Format("Error - Error Info: {0}, Retryable: {1}, Request: {2}\nResponse: {3}",
                  PeekErrorInfo() ? PeekErrorInfo()->ToString() : std::string(), _isRetryable, request, response);
}

} // namespace Corvane::Core

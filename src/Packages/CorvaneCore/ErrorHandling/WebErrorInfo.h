#pragma once

#include "Runtime/Format.h"

#include <memory>
#include <string>

namespace Corvane::Core {

class WebRequestBase;
class IWebResponse;

/// The code of a failed web request: the kind of failure, with the request and the response when there were any.
/// It is the error code of a web failure, not an `ErrorInfo` itself. The request and response types are those of the
/// HTTP client; they need to be complete only where the text form is used.
template <class T, class TRequest = WebRequestBase, class TResponse = IWebResponse> class WebErrorInfo
{
public:
    explicit WebErrorInfo(T errorType, std::shared_ptr<const TRequest> request = nullptr,
                          std::shared_ptr<const TResponse> response = nullptr) :
        _errorType(std::move(errorType)), _request(std::move(request)), _response(std::move(response))
    {}

    const T& ErrorType() const { return _errorType; }
    const std::shared_ptr<const TRequest>& Request() const { return _request; }
    const std::shared_ptr<const TResponse>& Response() const { return _response; }

    std::string ToString() const
    {
        return Runtime::Format("[WebErrorInfo: ErrorType={0}, Request={1}, Response={2}]", _errorType,
                               _request ? _request->ToString() : std::string(),
                               _response ? _response->ToString() : std::string());
    }

private:
    T _errorType;
    std::shared_ptr<const TRequest> _request;
    std::shared_ptr<const TResponse> _response;
};

} // namespace Corvane::Core

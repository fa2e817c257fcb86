#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/ErrorHandling/WebErrorInfo.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"

#include "Runtime/Enum.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services {

/// Why a call of the service client failed before a service could look at the reply.
enum class TransportError {
    None = 1,
    Unknown = -1,
    InternalError = -2,
    CouldNotSerializeRequest = -3,
    CouldNotDeserializeResponse = -4,
    Timeout = -5,
    PreconditionFailed = -6,
};
QUADREL_ENUM(TransportError, None, Unknown, InternalError, CouldNotSerializeRequest, CouldNotDeserializeResponse,
             Timeout, PreconditionFailed)

using TransportErrorInfo = Core::WebErrorInfo<TransportError>;

/// A raw reply: absent when the server sent no text and the settings allow that.
using ResponseText = std::optional<std::string>;

/// The outcome of one call of the service client: the reply (text or a JSON object) with the request and response,
/// or a transport error with the request and response it belongs to and whether repeating the call may help.
/// The text form never shows a secret: request, response and reply are rendered redacted.
template <class T> class ServiceClientResult : public Core::Result<TransportErrorInfo>
{
public:
    using Base = Core::Result<TransportErrorInfo>;
    using ValueType = T;

    ServiceClientResult(T value, std::shared_ptr<Core::WebRequestBase> request,
                        std::shared_ptr<const Core::IWebResponse> response) :
        _value(std::move(value)), _request(std::move(request)), _response(std::move(response))
    {}

    ServiceClientResult(TransportError error, std::shared_ptr<Core::WebRequestBase> request,
                        std::shared_ptr<const Core::IWebResponse> response, std::optional<std::string> message,
                        Core::ErrorInfoPtr innerError, bool isRetryable) :
        Base(std::make_shared<const Core::ErrorInfo<TransportErrorInfo>>(TransportErrorInfo(error, request, response),
                                                                         std::move(message), std::move(innerError))),
        _request(std::move(request)), _response(std::move(response)), _isRetryable(isRetryable)
    {}

    ServiceClientResult(Core::TypedErrorInfoPtr<TransportErrorInfo> errorInfo,
                        std::shared_ptr<Core::WebRequestBase> request,
                        std::shared_ptr<const Core::IWebResponse> response, bool isRetryable) :
        Base(std::move(errorInfo)), _request(std::move(request)), _response(std::move(response)),
        _isRetryable(isRetryable)
    {}

    /// The reply of a success; the default otherwise.
    const T& ResponseValue() const { return _value; }
    const std::shared_ptr<Core::WebRequestBase>& Request() const { return _request; }
    const std::shared_ptr<const Core::IWebResponse>& Response() const { return _response; }
    bool IsRetryable() const { return _isRetryable; }
    /// The transport error of a failure, `None` for a success. Does not count as checking the result.
    TransportError Error() const { return PeekError() ? PeekError()->Error().ErrorType() : TransportError::None; }

    std::string ToString() const;

private:
    T _value{};
    std::shared_ptr<Core::WebRequestBase> _request;
    std::shared_ptr<const Core::IWebResponse> _response;
    bool _isRetryable = false;
};

using ServiceTextResult = ServiceClientResult<ResponseText>;
using ServiceJsonResult = ServiceClientResult<Core::VariantMap>;

namespace Detail {

std::string DescribeResult(bool success, const std::string& valueOrInfo, const Core::WebRequestBase* request,
                           const Core::IWebResponse* response, bool isRetryable);
std::string RedactedValue(const ResponseText& value);
std::string RedactedValue(const Core::VariantMap& value);
std::string ErrorInfoText(const Core::ErrorInfo<>& info);

} // namespace Detail

template <class T> std::string ServiceClientResult<T>::ToString() const
{
    if (PeekSuccessful())
        return Detail::DescribeResult(true, Detail::RedactedValue(_value), _request.get(), _response.get(),
                                      _isRetryable);
    return Detail::DescribeResult(false, PeekErrorInfo() ? Detail::ErrorInfoText(*PeekErrorInfo()) : std::string(),
                                  _request.get(), _response.get(), _isRetryable);
}

} // namespace Corvane::Services

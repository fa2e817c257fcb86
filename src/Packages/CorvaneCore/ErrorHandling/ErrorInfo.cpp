#include "Packages/CorvaneCore/ErrorHandling/ErrorInfo.h"

namespace Corvane::Core {
namespace {

std::string MessageOf(const ErrorCode& error, std::optional<std::string> message, const ErrorInfoPtr& innerError,
                      const std::exception_ptr& exception)
{
    if (message)
        return std::move(*message);
    if (error)
        return error.ToString();
    if (innerError)
        return innerError->Message();
    if (exception)
        return Inspect(exception).Message;
    return {};
}

} // namespace

ErrorInfo<>::ErrorInfo(ErrorCode error, std::optional<std::string> message, ErrorInfoPtr innerError,
                       std::exception_ptr exception) :
    _error(std::move(error)), _message(MessageOf(_error, std::move(message), innerError, exception)),
    _exception(std::move(exception)), _innerError(std::move(innerError))
{}

ErrorInfo<>::~ErrorInfo() = default;

std::string ErrorInfo<>::ToString() const
{
    if (_exception) {
        const ExceptionFacts facts = Inspect(_exception);
        return Format("Error={0}, Message={1}, Exception Type={2}, Exception Message={3}, Stack Trace: {4}", _error,
                      _message, facts.FullTypeName, facts.Message, facts.Trace);
    }
    const std::string tail = _innerError ? "  Inner Error: \n" + _innerError->ToString() : std::string();
    return Format("Error={0}, Message={1}.{2}", _error, _message, tail);
}

} // namespace Corvane::Core

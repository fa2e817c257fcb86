#include "Core/Remote/Web/Email/EmailQueryRequest.h"

namespace Quadrel::Core {

EmailQueryRequest::EmailQueryRequest(std::string endPoint, std::string_view name, std::string value) :
    _endPoint(std::move(endPoint))
{
    AddParameter(std::string(name), std::move(value));
}

} // namespace Quadrel::Core

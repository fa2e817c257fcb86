#include "Core/Remote/Web/Email/EmailRequests.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

std::string LinkingEmailErrorMessage(int errorCode)
{
    for (const auto value : Runtime::EnumValues<LinkingEmailErrorType>()) {
        if (static_cast<int>(value) == errorCode)
            return std::string(Runtime::EnumName(value));
    }
    return "generic_error";
}

EmailQueryRequest::EmailQueryRequest(std::string endPoint, std::string_view name, std::string value) :
    _endPoint(std::move(endPoint))
{
    AddParameter(std::string(name), std::move(value));
}

void LoginWithEmailGetMailListResponse::MapJson(Platform::JsonFields& json)
{
    json("emails", Emails);
    MapError(json);
}

} // namespace Quadrel::Core

#include "Core/Remote/Web/Email/EmailResponses.h"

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

void LoginWithEmailGetMailListResponse::MapJson(Platform::JsonFields& json)
{
    json("emails", Emails);
    MapError(json);
}

} // namespace Quadrel::Core

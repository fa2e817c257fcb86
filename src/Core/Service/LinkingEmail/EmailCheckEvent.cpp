/*
 * Finds an e-mail error code's name by searching the enum's declared values, and falls back to the
 * digits when none matches.
 */
#include "Core/Service/LinkingEmail/EmailCheckEvent.h"

#include "Runtime/Enum.h"

namespace Quadrel::Core {

std::string EmailErrorName(int errorCode)
{
    for (const LinkingEmailErrorType type : Runtime::EnumValues<LinkingEmailErrorType>()) {
        if (static_cast<int>(type) == errorCode)
            return std::string(Runtime::EnumName(type));
    }
    return std::to_string(errorCode);
}

} // namespace Quadrel::Core

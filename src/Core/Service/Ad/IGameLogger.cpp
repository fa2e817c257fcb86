/*
 * Defines the helper's Log, which calls the chosen level on its logger, or drops the message
 * without one.
 */
#include "Core/Service/Ad/IGameLogger.h"

#include "Core/Service/Ad/ConsentManagementHelper.h"

namespace Quadrel::Core {

void ConsentManagementHelper::Log(void (IGameLogger::*level)(const std::string&), const std::string& message) const
{
    if (_logger)
        ((*_logger).*level)(message);
}

} // namespace Quadrel::Core

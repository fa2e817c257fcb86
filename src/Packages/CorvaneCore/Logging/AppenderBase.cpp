/*
 * Completes a short log call, which carries no time or stack trace, and passes it to the longer
 * overload that concrete outputs implement.
 */
#include "Packages/CorvaneCore/Logging/AppenderBase.h"

namespace Corvane::Core::VLogger {

void AppenderBase::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                const std::exception_ptr& exception)
{
    WriteMessage(level, name, message, exception, std::nullopt, DateTime::UtcNow());
}

} // namespace Corvane::Core::VLogger

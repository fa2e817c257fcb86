/*
 * Forwards entries of the kit's logger to the studio logger, choosing by level between its full
 * log and its console; the stack trace is dropped.
 */
#include "Packages/KvrLogging/VLoggerAppender.h"

namespace Kvr::Logging {

void VLoggerAppender::WriteMessage(Corvane::Core::VLogger::LogLevel level, const std::string& name,
                                   const std::string& message, const std::exception_ptr& exception,
                                   const std::optional<std::string>& /*stackTrace*/, Runtime::DateTime timeOccurred)
{
    if (!_logger)
        return;
    // The two level scales have the same values.
    const auto studioLevel = static_cast<LogLevel>(static_cast<std::int32_t>(level));
    // An entry exactly at the threshold is logged, since only strictly lower levels go to the
    // console.
    if (studioLevel < _logLevel)
        _logger->ConsoleLog(studioLevel, name, message, exception, timeOccurred);
    else
        _logger->Log(studioLevel, name, message, exception, timeOccurred);
}

} // namespace Kvr::Logging

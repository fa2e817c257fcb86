/*
 * Carries an entry's data by value, with shared ownership of its logger, so a copy stays usable
 * after the logging call returns.
 */
#pragma once

#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Runtime/DateTime.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core::VLogger {

class LoggerBase;

/// One log entry as an output receives it.
struct LogMessage
{
    std::shared_ptr<const LoggerBase> Logger;
    LogLevel Level = LogLevel::Info;
    std::string Name;
    std::string Message;
    // Null when the entry has no exception.
    std::exception_ptr Exception;
    std::optional<std::string> LogStackTrace;
    Runtime::DateTime TimeOccurred;

    const std::optional<std::string>& LogStackTraceAsString() const { return LogStackTrace; }
};

} // namespace Corvane::Core::VLogger

#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Kvr::Logging {

/// The studio log's levels; the values match those of the kit's logger, which converts between the two by value.
enum class LogLevel : std::int32_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };
QUADREL_ENUM(LogLevel, Trace, Debug, Info, Warn, Error)

/// One finished log line and its level.
class LogMessage
{
public:
    static constexpr std::array<std::string_view, 5> LevelIndicators = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR"};

    /// The name of a level in log lines; empty for a value outside the five levels.
    static std::string_view LevelName(LogLevel level);

    /// A line of the game's own: "date | LEVEL | message".
    LogMessage(LogLevel level, std::string_view message, std::string_view date);
    /// A line of the kit's logger: "yyyyMMdd HH:mm:ss.fff | LEVEL | [name]: message", and the exception when given.
    LogMessage(LogLevel level, std::string_view name, std::string_view message, const std::exception_ptr& error,
               Runtime::DateTime timeOccurred);

    const std::string& FormattedMessage() const { return _formattedMessage; }
    LogLevel Level() const { return _level; }

private:
    std::string _formattedMessage;
    LogLevel _level;
};

} // namespace Kvr::Logging

#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Core::VLogger {

enum class LogLevel : std::int32_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };
QUADREL_ENUM(LogLevel, Trace, Debug, Info, Warn, Error)

/// "TRACE" to "ERROR", as outputs write the level; "" outside the five.
constexpr std::string_view LevelIndicator(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace: return "TRACE";
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warn: return "WARN";
    case LogLevel::Error: return "ERROR";
    }
    return "";
}

} // namespace Corvane::Core::VLogger

#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"

#include <string>

namespace Runtime {

enum class LogType { Error, Assert, Warning, Log, Exception };
QUADREL_ENUM(LogType, Error, Assert, Warning, Log, Exception)

struct ConsoleMessage
{
    LogType Type;
    std::string Text;
    std::string Trace;
};

/// The lowest diagnostic channel. It prints nothing by itself: the host and the game's logger listen to it.
namespace Console {

/// Raised on the writing thread. A message written by one of its listeners is dropped.
Event<const ConsoleMessage&>& OnMessage();

void Write(LogType type, std::string text, std::string trace = {}) noexcept;

inline void Log(std::string text)
{
    Write(LogType::Log, std::move(text));
}

inline void Warning(std::string text)
{
    Write(LogType::Warning, std::move(text));
}

inline void Error(std::string text)
{
    Write(LogType::Error, std::move(text));
}

} // namespace Console
} // namespace Runtime

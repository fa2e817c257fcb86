/*
 * Filters the package's messages by one shared level and hands those that pass to the runtime
 * console: errors and warnings through their own calls, the rest through the ordinary log call.
 * The level and tag live in one run-scoped state that `SetSessionVariables` overwrites; before
 * that call the level is Info and the tag is absent.
 */
#include "Packages/CorvaneAds/Model/AdLogger.h"

#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {
namespace {

struct LoggerState
{
    AdLogger::LogLevel Level = AdLogger::LogLevel::Info;
    std::optional<std::string> Tag;
};

LoggerState& State()
{
    return Runtime::RunScoped<LoggerState>();
}

// With no tag set yet, the message "ready" comes out as "[] ready".
std::string Tagged(std::string_view message)
{
    return "[" + State().Tag.value_or("") + "] " + std::string(message);
}

} // namespace

std::string_view ImplementationName(Implementation implementation)
{
    switch (implementation) {
    case Implementation::Native: return "Native";
    case Implementation::UniZuva: return "UniZuva";
    }
    return {};
}

void AdLogger::SetSessionVariables(LogLevel level, Implementation implementation)
{
    State().Level = level;
    State().Tag = std::string(ImplementationName(implementation));
}

AdLogger::LogLevel AdLogger::AdLogLevel()
{
    return State().Level;
}

const std::optional<std::string>& AdLogger::Tag()
{
    return State().Tag;
}

// A message passes when its level number is at or below the current one: at Info (3), Warning (2)
// passes and Trace (4) does not. None is refused by name, because its 0 would otherwise pass at
// every level.
bool AdLogger::ShouldLogForLevel(LogLevel level)
{
    return level != LogLevel::None && static_cast<int>(State().Level) >= static_cast<int>(level);
}

void AdLogger::Error(std::string_view message)
{
    if (ShouldLogForLevel(LogLevel::Error))
        Runtime::Console::Error(Tagged(message));
}

void AdLogger::Warning(std::string_view message)
{
    if (ShouldLogForLevel(LogLevel::Warning))
        Runtime::Console::Warning(Tagged(message));
}

void AdLogger::Info(std::string_view message)
{
    if (ShouldLogForLevel(LogLevel::Info))
        Runtime::Console::Log(Tagged(message));
}

void AdLogger::Trace(std::string_view message)
{
    if (ShouldLogForLevel(LogLevel::Trace))
        Runtime::Console::Log(Tagged(message));
}

void AdLogger::Trace(std::string_view className, std::string_view methodName, const std::vector<std::string>& jsonArgs)
{
    // Leaving here means a disabled trace never joins its arguments.
    if (!ShouldLogForLevel(LogLevel::Trace))
        return;
    std::string params;
    for (const std::string& argument : jsonArgs)
        params += (params.empty() ? "" : ",") + argument;
    Runtime::Console::Log("implementation=" + State().Tag.value_or("") + " class=" + std::string(className) +
                          " method=" + std::string(methodName) + " params=[" + params + "]");
}

} // namespace Corvane::Ads

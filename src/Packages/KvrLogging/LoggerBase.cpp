#include "Packages/KvrLogging/LoggerBase.h"

#include "Runtime/Console.h"

namespace Kvr::Logging {

namespace {

constexpr std::size_t InitialBufferCapacity = 64;

} // namespace

LoggerBase::LoggerBase(LoggerConfig config) : _config(std::move(config))
{
    _currentMessages.reserve(InitialBufferCapacity);
}

LoggerBase::~LoggerBase() = default;

void LoggerBase::Log(std::string_view message, LogLevel level)
{
    const LogMessage line(level, message, GetFormattedDate());
    Echo(line);
    WriteMessage(line);
}

void LoggerBase::Log(LogLevel level, std::string_view name, std::string_view message, const std::exception_ptr& error,
                     Runtime::DateTime timeOccurred)
{
    const LogMessage line(level, name, message, error, timeOccurred);
    Echo(line);
    WriteMessage(line);
}

void LoggerBase::ConsoleLog(LogLevel level, std::string_view name, std::string_view message,
                            const std::exception_ptr& error, Runtime::DateTime timeOccurred)
{
    Echo(LogMessage(level, name, message, error, timeOccurred));
}

std::string LoggerBase::GetFormattedDate()
{
    return Runtime::DateTime::UtcNow().ToString("yyyyMMdd HH:mm:ss.fff");
}

void LoggerBase::InvokeMessage(const LogMessage& message)
{
    if (LogListener.HasListeners())
        LogListener.RaiseGuarded(message.Level(), message.FormattedMessage());
}

void LoggerBase::Echo(const LogMessage& message) const
{
    if (!_config.EnableConsoleLogs)
        return;
    auto text = message.FormattedMessage() + '\n';
    switch (message.Level()) {
    case LogLevel::Trace:
    case LogLevel::Debug:
    case LogLevel::Info: Runtime::Console::Log(std::move(text)); break;
    case LogLevel::Warn: Runtime::Console::Warning(std::move(text)); break;
    case LogLevel::Error: Runtime::Console::Error(std::move(text)); break;
    }
}

void MemoryLogger::WriteMessage(const LogMessage& message)
{
    if (Config().EnableConsoleLogs)
        Runtime::Console::Log(message.FormattedMessage());
    const std::scoped_lock lock(_mutex);
    InvokeMessage(message);
    _currentMessages.push_back(message);
}

std::string MemoryLogger::GetLogs()
{
    const std::scoped_lock lock(_mutex);
    std::string logs;
    for (const auto& message : _currentMessages)
        logs.append(message.FormattedMessage()).append("\n");
    return logs;
}

} // namespace Kvr::Logging

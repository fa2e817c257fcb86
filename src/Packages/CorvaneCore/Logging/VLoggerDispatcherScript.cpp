#include "Packages/CorvaneCore/Logging/VLoggerDispatcherScript.h"

#include "Runtime/Console.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

#include <string_view>

namespace Corvane::Core::VLogger {
namespace {

void ToConsole(LogLevel level, std::string text)
{
    switch (level) {
    case LogLevel::Warn: Console::Warning(std::move(text)); break;
    case LogLevel::Error: Console::Error(std::move(text)); break;
    default: Console::Log(std::move(text)); break;
    }
}

/// The lines of a text, split at "\r\n", "\r" and "\n".
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

bool VLoggerDispatcherScript::IsNovumThread()
{
    return MainLoop::Exists() && MainLoop::IsMainThread();
}

void VLoggerDispatcherScript::AddLogMessage(LogLevel level, std::string name, std::string message,
                                            std::exception_ptr exception, std::optional<std::string> stackTrace,
                                            Runtime::DateTime timeOccurred)
{
    LogMessage entry{.Logger = nullptr,
                     .Level = level,
                     .Name = std::move(name),
                     .Message = std::move(message),
                     .Exception = std::move(exception),
                     .LogStackTrace = std::move(stackTrace),
                     .TimeOccurred = timeOccurred};
    if (IsNovumThread()) {
        Write(entry);
        return;
    }
    {
        const std::scoped_lock lock(_lock);
        _writeQueue.push_back(std::move(entry));
    }
    // The next frame writes it, also on a still screen.
    Runtime::MainLoop::RequestFrame();
}

void VLoggerDispatcherScript::WriteAllMessages()
{
    {
        const std::scoped_lock lock(_lock);
        std::swap(_writeQueue, _readQueue);
    }
    for (const LogMessage& entry : _readQueue)
        Write(entry);
    _readQueue.clear();
}

void VLoggerDispatcherScript::Write(const LogMessage& entry)
{
    const std::string prefix = Format("{0:yyyy-MM-dd HH:mm:ss.fffffffzzz} ", entry.TimeOccurred.ToLocalTime()) +
                               Format("[{0}] {1}: ", LevelIndicator(entry.Level), entry.Name);
    const std::string note =
        entry.Exception ? Format(" - with exception {0}:", Runtime::Inspect(entry.Exception).TypeName) : "";
    if (prefix.size() + entry.Message.size() + note.size() < MaxPieceLength) {
        ToConsole(entry.Level, prefix + entry.Message + note);
    } else {
        const auto lines = Lines(entry.Message);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::string text =
                prefix + std::string(lines[index]) + (index + 1 == lines.size() ? note : std::string());
            for (std::size_t at = 0; at < text.size(); at += MaxPieceLength)
                ToConsole(entry.Level, text.substr(at, MaxPieceLength));
        }
    }
    if (entry.Exception) {
        const Runtime::ExceptionFacts facts = Runtime::Inspect(entry.Exception);
        Console::Write(LogType::Exception, facts.FullTypeName + ": " + facts.Message, facts.Trace);
    }
}

} // namespace Corvane::Core::VLogger

/*
 * Sends log messages either to a text stream as formatted lines or to a dispatcher script that
 * takes them in and writes them later, when ProcessLoggedMessages is called.
 */
#include "Packages/CorvaneCore/Logging/Appender.h"

#include "Runtime/Format.h"

#include <iostream>

namespace Corvane::Core::VLogger {

void AppenderBase::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                const std::exception_ptr& exception)
{
    // The short form fills in what the full one needs: no stack trace, and the current UTC time as
    // the time of the event.
    WriteMessage(level, name, message, exception, std::nullopt, DateTime::UtcNow());
}

void ConsoleAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                   const std::exception_ptr& exception,
                                   [[maybe_unused]] const std::optional<std::string>& stackTrace, DateTime timeOccurred)
{
    std::string line =
        Format("{0:yyyy-MM-dd HH:mm:sszzz} [{1}] {2}: {3}", timeOccurred, LevelIndicator(level), name, message);
    // The details of an exception follow on lines of their own; a null pointer adds nothing.
    if (exception) {
        const ExceptionFacts facts = Inspect(exception);
        line += "\n  Exception: " + facts.FullTypeName + ": " + facts.Message + "\n" + facts.Trace;
    }
    (_out ? *_out : std::cout) << line << '\n';
}

void NovumConsoleAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                        const std::exception_ptr& exception,
                                        const std::optional<std::string>& stackTrace, DateTime timeOccurred)
{
    // Without a script the message is dropped.
    if (VLoggerDispatcherScript* script = _script.Get())
        script->AddLogMessage(level, name, message, exception, stackTrace, timeOccurred);
}

void NovumConsoleAppender::ProcessLoggedMessages()
{
    // Called from another thread, this writes nothing and leaves the script untouched.
    if (VLoggerDispatcherScript* script = _script.Get(); script && VLoggerDispatcherScript::IsNovumThread())
        script->WriteAllMessages();
}

} // namespace Corvane::Core::VLogger

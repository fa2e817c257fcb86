/*
 * Turns a message into a finished `LogMessage`, echoes it to the console if the settings ask for
 * that, and passes it to the subclass through `WriteMessage`. The subclass decides whether to keep
 * the line and, if so, calls `InvokeMessage` to tell the listeners. The waiting lines live here in
 * `_currentMessages`, but guarding them is left to the subclass.
 */
#include "Packages/KvrLogging/LoggerBase.h"

#include "Runtime/Console.h"

namespace Kvr::Logging {

namespace {

constexpr std::size_t InitialBufferCapacity = 64;

// Fills the digits from the right: 7 with width 2 gives "07", and 123 with width 2 loses its first
// digit and gives "23". The value must not be negative, and the width must not exceed the 8
// characters of the buffer.
void AppendDigits(std::string& text, int value, int width)
{
    char digits[8];
    for (int index = width - 1; index >= 0; --index, value /= 10)
        digits[index] = static_cast<char>('0' + value % 10);
    text.append(digits, static_cast<std::size_t>(width));
}

} // namespace

LoggerBase::LoggerBase(LoggerConfig config) : _config(std::move(config))
{
    _currentMessages.reserve(InitialBufferCapacity);
}

LoggerBase::~LoggerBase() = default;

void LoggerBase::Log(std::string_view message, LogLevel level)
{
    const LogMessage line(level, message, GetFormattedDate());
    // Echoed before storage is asked, so the console also shows a debug line that `WriteMessage`
    // then skips.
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
    // "yyyyMMdd HH:mm:ss.fff", written by hand: every log line pays for it on the logging thread.
    const auto now = Runtime::DateTime::UtcNow();
    std::string text;
    // Eight characters for the date, one space and twelve for the time make 21, so the text is
    // allocated once at most.
    text.reserve(21);
    AppendDigits(text, now.Year(), 4);
    AppendDigits(text, now.Month(), 2);
    AppendDigits(text, now.Day(), 2);
    text += ' ';
    AppendDigits(text, now.Hour(), 2);
    text += ':';
    AppendDigits(text, now.Minute(), 2);
    text += ':';
    AppendDigits(text, now.Second(), 2);
    text += '.';
    // Whole milliseconds since midnight, of which the last three digits remain: 03:04:05.678 is
    // 11,045,678 ms and gives 678.
    AppendDigits(text, static_cast<int>(now.TimeOfDay().Ticks() / Runtime::TimeSpan::TicksPerMillisecond % 1000), 3);
    return text;
}

void LoggerBase::InvokeMessage(const LogMessage& message)
{
    // Spares the call when nobody listens, as this runs for every line that is kept.
    if (LogListener.HasListeners())
        LogListener.RaiseGuarded(message.Level(), message.FormattedMessage());
}

void LoggerBase::Echo(const LogMessage& message) const
{
    if (!_config.EnableConsoleLogs)
        return;
    // The line feed goes into a copy for the console only; the file logger adds its own when it
    // joins a batch.
    auto text = message.FormattedMessage() + '\n';
    // A level outside the five matches no case and prints nothing.
    switch (message.Level()) {
    case LogLevel::Trace:
    case LogLevel::Debug:
    case LogLevel::Info: Runtime::Console::Log(std::move(text)); break;
    case LogLevel::Warn: Runtime::Console::Warning(std::move(text)); break;
    case LogLevel::Error: Runtime::Console::Error(std::move(text)); break;
    }
}

} // namespace Kvr::Logging

/*
 * Builds the complete text of a line once, in the constructor, so that the console, the listeners
 * and the file all receive the same string.
 */
#include "Packages/KvrLogging/LogMessage.h"

#include "Runtime/Exception.h"

namespace Kvr::Logging {

std::string_view LogMessage::LevelName(LogLevel level)
{
    // The unsigned cast turns a negative value into a huge one, so a single comparison rejects
    // both ends of the range.
    const auto index = static_cast<std::size_t>(level);
    return index < LevelIndicators.size() ? LevelIndicators[index] : std::string_view{};
}

LogMessage::LogMessage(LogLevel level, std::string_view message, std::string_view date) : _level(level)
{
    _formattedMessage.append(date).append(" | ").append(LevelName(level)).append(" | ").append(message);
}

LogMessage::LogMessage(LogLevel level, std::string_view name, std::string_view message, const std::exception_ptr& error,
                       Runtime::DateTime timeOccurred) : _level(level)
{
    // Uses the time the event happened, not the present, in the same pattern as
    // `LoggerBase::GetFormattedDate`.
    _formattedMessage.append(timeOccurred.ToString("yyyyMMdd HH:mm:ss.fff"))
        .append(" | ")
        .append(LevelName(level))
        .append(" | [")
        .append(name)
        .append("]: ")
        .append(message);
    // A null pointer means no exception, and the line then ends with the message.
    if (error)
        _formattedMessage.append(" - with exception: ").append(Runtime::Describe(error));
}

} // namespace Kvr::Logging

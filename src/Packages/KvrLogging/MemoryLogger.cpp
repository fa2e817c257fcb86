/*
 * Stores log lines in memory and joins them into one text on request, with one mutex guarding both
 * sides.
 */
#include "Packages/KvrLogging/MemoryLogger.h"

#include "Runtime/Console.h"

namespace Kvr::Logging {

void MemoryLogger::WriteMessage(const LogMessage& message)
{
    if (Config().EnableConsoleLogs)
        Runtime::Console::Log(message.FormattedMessage());
    // The console echo comes before the lock, so it holds up no reader.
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

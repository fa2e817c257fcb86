#pragma once

#include "Packages/CorvaneCore/Logging/LogMessage.h"
#include "Platform/Scene/Component.h"

#include <mutex>
#include <vector>

namespace Corvane::Core::VLogger {

/// Writes the kit's log entries to the engine's console, on the main thread: an entry from the main thread at once,
/// one from any other thread at the next frame or when the outputs are drained, in the order they came. Long entries
/// are written in pieces that the console takes whole.
class VLoggerDispatcherScript final : public Platform::Component
{
public:
    /// The console's limit for one piece of text, in characters.
    static constexpr std::size_t MaxPieceLength = 900;

    void AddLogMessage(LogLevel level, std::string name, std::string message, std::exception_ptr exception,
                       std::optional<std::string> stackTrace, Runtime::DateTime timeOccurred);
    /// Writes what other threads have queued. Main thread only.
    void WriteAllMessages();

    static bool IsNovumThread();

protected:
    void Update() override { WriteAllMessages(); }

private:
    static void Write(const LogMessage& entry);

    std::mutex _lock;
    std::vector<LogMessage> _writeQueue;
    std::vector<LogMessage> _readQueue;
};

} // namespace Corvane::Core::VLogger

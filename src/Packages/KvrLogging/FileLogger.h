#pragma once

#include "Packages/KvrLogging/FileWriterBase.h"
#include "Packages/KvrLogging/LoggerBase.h"
#include "Runtime/Console.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Kvr::Logging {

/// Buffers log lines in memory and writes them to the log files in batches on its own thread, every
/// `AutoSaveInterval` and as soon as `MaxEntryCount` lines wait. A logging thread never touches storage.
class FileLogger final : public LoggerBase
{
public:
    explicit FileLogger(LoggerConfig config);
    ~FileLogger() override;

    void Start() override;
    /// Ends the writing thread and writes what is still buffered before returning.
    void Terminate() override;
    void Dispose() override;
    void EnableNativeLogs() override;
    void WriteMessage(const LogMessage& message) override;
    /// The text of every log file, oldest first. Lines still buffered are not part of it.
    std::string GetLogs() override;

    /// Writes the buffered lines on the calling thread. False when the writer failed; true for an empty buffer.
    bool Flush();

    FileWriterBase& Writer() { return *_fileWriter; }

private:
    void WriteLoop();
    bool ClearBuffer();
    void HandleNativeLogMessage(const Runtime::ConsoleMessage& message);

    std::mutex _messageLock;
    std::condition_variable _wake;
    bool _writeDue = false;
    bool _stopping = false;
    /// Runs buffer writes one at a time.
    std::mutex _bufferLock;
    std::vector<LogMessage> _messagesBeingWritten;
    std::unique_ptr<FileWriterBase> _fileWriter;
    std::thread _writer;
    /// Held by this object, not by a scope: the console raises on whichever thread writes. `Dispose` ends it.
    Runtime::Subscription _nativeLogs;
    bool _disposed = false;
};

} // namespace Kvr::Logging

/*
 * Buffers log lines in memory and lets one background thread save them in batches. `WriteMessage`
 * appends under `_messageLock` and may wake `WriteLoop`, which calls `ClearBuffer` to swap the
 * buffer out, join its lines into one string and pass that to the plain or encrypted writer.
 * `Start` launches the thread, `Terminate` stops it and drains the buffer, and `Dispose` then
 * drops the console subscription and closes the file.
 */
#include "Packages/KvrLogging/FileLogger.h"

#include "Packages/KvrLogging/EncryptedFileWriter.h"
#include "Packages/KvrLogging/PlainFileWriter.h"

#include "Runtime/Console.h"

namespace Kvr::Logging {

namespace {

constexpr std::size_t BatchCapacity = 64;

/// Set while this thread writes a batch: a line logged then, such as a storage failure reported on the console, is
/// only buffered, so that a write never waits for itself.
thread_local bool t_insideWrite = false;

} // namespace

FileLogger::FileLogger(LoggerConfig config) : LoggerBase(std::move(config))
{
    _messagesBeingWritten.reserve(BatchCapacity);
    if (Config().EncryptionPassword)
        _fileWriter = std::make_unique<EncryptedFileWriter>(Config());
    else
        _fileWriter = std::make_unique<PlainFileWriter>(Config());
}

FileLogger::~FileLogger()
{
    Dispose();
}

void FileLogger::Start()
{
    // A second `Start` on a running logger must stop here: assigning a new thread over a joinable
    // one ends the process.
    if (_isRunning.exchange(true))
        return;
    {
        // Cleared so that a logger can start again after `Terminate`; otherwise the new loop would
        // end after one pass.
        const std::scoped_lock lock(_messageLock);
        _stopping = false;
    }
    _writer = std::thread([this] { WriteLoop(); });
    if (Config().EnableNativeLogs)
        EnableNativeLogs();
}

void FileLogger::Terminate()
{
    LoggerBase::Terminate();
    {
        // Set under the lock so that the loop cannot test its condition just before the change,
        // miss the wake-up and sleep on.
        const std::scoped_lock lock(_messageLock);
        _stopping = true;
    }
    _wake.notify_all();
    // A thread cannot join itself, so a call that comes from the writing thread skips the wait.
    if (_writer.joinable() && _writer.get_id() != std::this_thread::get_id())
        _writer.join();
    // The loop wrote the last batch on its way out; lines logged since, or without a loop, are written here.
    if (!t_insideWrite)
        ClearBuffer();
}

void FileLogger::Dispose()
{
    if (std::exchange(_disposed, true))
        return;
    // The last batch has to reach the writer before the file is closed below.
    Terminate();
    _nativeLogs.Reset();
    _fileWriter->Dispose();
}

void FileLogger::EnableNativeLogs()
{
    if (_nativeLogs)
        return;
    _nativeLogs = Runtime::Console::OnMessage().AddUntilRemoved(
        this, [this](const Runtime::ConsoleMessage& message) { HandleNativeLogMessage(message); });
}

void FileLogger::HandleNativeLogMessage(const Runtime::ConsoleMessage& message)
{
    if (message.Type != Runtime::LogType::Error && message.Type != Runtime::LogType::Exception)
        return;
    auto text = message.Text;
    if (!message.Trace.empty())
        text.append("\n").append(message.Trace);
    Log(text, LogLevel::Error);
}

void FileLogger::WriteMessage(const LogMessage& message)
{
    // Leaves before the buffer and the listeners, so a skipped debug line reaches neither.
    if (message.Level() == LogLevel::Debug && Config().IsProductionMode() && Config().SkipDebugLogsInProduction)
        return;
    bool due = false;
    {
        const std::scoped_lock lock(_messageLock);
        _currentMessages.push_back(message);
        // Raised under the lock, so listeners hear the lines in the order in which they are
        // buffered.
        InvokeMessage(message);
        // With a `MaxEntryCount` of 3, the third waiting line makes a write due. An interval of
        // zero or less makes every line due.
        due = static_cast<std::int64_t>(_currentMessages.size()) >= Config().MaxEntryCount ||
              Config().AutoSaveInterval <= Runtime::TimeSpan::Zero();
        _writeDue = _writeDue || due;
    }
    // Inside a write only the flag stays set; the loop finds it the next time it checks its
    // condition.
    if (due && !t_insideWrite)
        _wake.notify_one();
}

void FileLogger::WriteLoop()
{
    // A tick is 100 ns, so one second is 10,000,000 ticks and becomes 1,000,000,000 ns.
    const auto interval = std::chrono::nanoseconds(Config().AutoSaveInterval.Ticks() * 100);
    const bool periodic = interval > std::chrono::nanoseconds::zero();
    for (;;) {
        bool stop = false;
        {
            std::unique_lock lock(_messageLock);
            const auto woken = [this] { return _writeDue || _stopping; };
            if (periodic)
                _wake.wait_for(lock, interval, woken);
            else
                _wake.wait(lock, woken);
            _writeDue = false;
            // Copied under the lock but acted on only after `ClearBuffer`, so lines buffered
            // before the stop are still written.
            stop = _stopping;
        }
        ClearBuffer();
        if (stop)
            return;
    }
}

bool FileLogger::Flush()
{
    return ClearBuffer();
}

bool FileLogger::ClearBuffer()
{
    // Taken before `_messageLock` and held for the whole write, while `_messageLock` covers just
    // the swap. Keep this order, or two threads could block each other.
    const std::scoped_lock writing(_bufferLock);
    t_insideWrite = true;
    bool written = false;
    try {
        {
            const std::scoped_lock lock(_messageLock);
            // The vector handed over is empty but keeps its capacity, so the two buffers take
            // turns without allocating afresh.
            std::swap(_currentMessages, _messagesBeingWritten);
        }
        std::string batch;
        for (const auto& message : _messagesBeingWritten)
            batch.append(message.FormattedMessage()).append("\n");
        // An empty batch counts as success here because `WriteToFile` returns false for empty
        // text.
        written = batch.empty() || _fileWriter->WriteToFile(batch);
    } catch (...) {
        written = false;
    }
    // Emptied after a failure too: the batch is not tried again, and the next swap needs an empty
    // vector.
    _messagesBeingWritten.clear();
    t_insideWrite = false;
    return written;
}

std::string FileLogger::GetLogs()
{
    return _fileWriter->ReadLogs();
}

} // namespace Kvr::Logging

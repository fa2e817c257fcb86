#pragma once

#include "Packages/KvrLogging/ITimeProvider.h"
#include "Packages/KvrLogging/LoggerConfig.h"

#include "Runtime/Exception.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kvr::Logging {

/// An encrypted log file that cannot be continued: cut off, or its last block does not decrypt.
QUADREL_EXCEPTION(LogFileDamagedException, IoException);

/// Names, rotates and cleans up the log files of one logger, and appends batches to the current one. Writes and
/// reads run one at a time; storage failures are reported on the console and never reach the caller.
class FileWriterBase
{
public:
    explicit FileWriterBase(LoggerConfig config);
    FileWriterBase(const FileWriterBase&) = delete;
    FileWriterBase& operator=(const FileWriterBase&) = delete;
    virtual ~FileWriterBase();

    const LoggerConfig& Config() const { return _config; }
    std::filesystem::path LogFilePath() const;

    /// Appends one batch. False, with nothing written, for an empty text or a failed write.
    bool WriteToFile(std::string_view message);
    /// The text of every log file, oldest first; empty when reading failed.
    std::string ReadLogs();
    /// Closes the current file; a write in progress ends first.
    void Dispose();

    /// The log files of the folder, newest first.
    std::vector<std::filesystem::path> ListLogFiles() const;
    /// The creation time in a log file's name. Absent for a name whose time does not parse; throws `ArgumentException`
    /// for a name too short to hold one.
    std::optional<Runtime::DateTime> TryExtractDateFromLogFileName(std::string_view fileName) const;

protected:
    /// Adds the text and one line feed to the current file.
    virtual void WriteToStream(std::string_view message) = 0;
    virtual std::string ReadDayRotationStrategyLogs() = 0;

    /// Starts a new current file named after the time now, then cleans up.
    void GenerateLogFile();
    int StreamDescriptor() const { return _stream; }

    const std::shared_ptr<const ITimeProvider> _timeProvider;

private:
    void CreateLogFileStreamWriter();
    void CloseStream();
    void CheckForArchiving();
    void RemoveLogsExceedingSizeOrTimeLimit();

    const LoggerConfig _config;
    std::filesystem::path _logFilePath;
    Runtime::DateTime _currentLogFileDate;
    int _stream = -1;
    mutable std::recursive_mutex _taskLock;
};

} // namespace Kvr::Logging

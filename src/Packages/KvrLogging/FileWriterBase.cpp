/*
 * Keeps one descriptor open on the current log file and decides when to start another.
 * `WriteToFile` reopens a missing stream, lets `CheckForArchiving` rotate by size or age, and then
 * leaves the actual output to the subclass. A rotation runs `GenerateLogFile`, which closes the
 * old file, opens one named after the present time and cleans up older ones by count, age and
 * total size. The lock is recursive because that rotation happens inside a write that already
 * holds it.
 */
#include "Packages/KvrLogging/FileWriterBase.h"

#include "Packages/KvrLogging/LogFileUtil.h"

#include "Runtime/Console.h"
#include "Runtime/Strings.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kvr::Logging {

namespace fs = std::filesystem;

namespace {

// Equals the length of a formatted time only while every part of the format prints as many
// characters as it is written with.
constexpr std::size_t DateTextLength = LoggerConfig::LogFileNameDateFormat.size();
constexpr Runtime::TimeSpan CurrentFileLifetime = Runtime::TimeSpan::FromDays(1);

} // namespace

FileWriterBase::FileWriterBase(LoggerConfig config) : _timeProvider(config.TimeProvider), _config(std::move(config))
{
    // Runs before the subclass is constructed, so nothing reached from here may call the pure
    // virtual methods.
    GenerateLogFile();
}

FileWriterBase::~FileWriterBase()
{
    CloseStream();
}

fs::path FileWriterBase::LogFilePath() const
{
    const std::scoped_lock lock(_taskLock);
    return _logFilePath;
}

void FileWriterBase::GenerateLogFile()
{
    const std::scoped_lock lock(_taskLock);
    CloseStream();
    // Read once, so that the file's name and the start of its age agree.
    _currentLogFileDate = _timeProvider->GetTime();
    // Joined as plain text, which relies on the slash that `LoggerConfig::Builder::Build` puts at
    // the end of the path.
    _logFilePath = fs::path(_config.Path + _config.LogPrefix +
                            _currentLogFileDate.ToString(LoggerConfig::LogFileNameDateFormat) + ".log");
    CreateLogFileStreamWriter();
    // Comes after the file is created, so the new file counts towards the limits.
    RemoveLogsExceedingSizeOrTimeLimit();
}

void FileWriterBase::CreateLogFileStreamWriter()
{
    // An existing file of the same name is continued, not cut, and each write lands at its end.
    // `O_CLOEXEC` keeps the descriptor out of programs started by exec.
    _stream = ::open(_logFilePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (_stream < 0)
        Runtime::Console::Error("Cannot create streamWriter: " + ErrnoText("Cannot open", _logFilePath));
}

void FileWriterBase::CloseStream()
{
    if (_stream >= 0) {
        ::close(_stream);
        // Marks the stream as closed. A second close of the old number could hit a file that has
        // since received it.
        _stream = -1;
    }
}

bool FileWriterBase::WriteToFile(std::string_view message)
{
    if (message.empty())
        return false;
    const std::scoped_lock lock(_taskLock);
    try {
        // A stream that could not be opened before is tried again, so that one failure does not end logging.
        if (_stream < 0)
            CreateLogFileStreamWriter();
        // Checked before the batch, which is never split. With a limit of 1000 bytes, a file of
        // 990 still takes a batch of 50, and the next batch opens a new file.
        CheckForArchiving();
        WriteToStream(message);
        return true;
    } catch (...) {
        Runtime::Console::Error("Cannot flush streamWriter: " + FailureText());
        return false;
    }
}

std::string FileWriterBase::ReadLogs()
{
    const std::scoped_lock lock(_taskLock);
    try {
        return ReadDayRotationStrategyLogs();
    } catch (...) {
        Runtime::Console::Error("Cannot read stream: " + FailureText());
        return {};
    }
}

void FileWriterBase::Dispose()
{
    const std::scoped_lock lock(_taskLock);
    CloseStream();
}

void FileWriterBase::CheckForArchiving()
{
    // A threshold of 0 turns off rotation by size as well as by age, and a file that is not open
    // cannot be measured.
    if (_config.RotationThreshold == 0 || _stream < 0)
        return;
    const bool tooLarge = FileSize(_stream, _logFilePath) >= _config.MaxFileSize;
    // Counted from the opening, not from midnight: a file opened at 18:00 is replaced by the first
    // write at or after 18:00 the next day.
    const bool tooOld = _timeProvider->GetTime() - _currentLogFileDate >= CurrentFileLifetime;
    if (tooLarge || tooOld)
        GenerateLogFile();
}

std::vector<fs::path> FileWriterBase::ListLogFiles() const
{
    auto files = FilesWithPrefix(_config.Path, _config.LogPrefix);
    // The names sort oldest first, while the clean-up needs the newest at index 0.
    std::ranges::reverse(files);
    return files;
}

std::optional<Runtime::DateTime> FileWriterBase::TryExtractDateFromLogFileName(std::string_view fileName) const
{
    const auto rest = Runtime::Replace(fileName, _config.LogPrefix, "");
    // Without this check the `substr` below could hand over a shortened time. Text after the time,
    // such as the extension, is ignored.
    if (rest.size() < DateTextLength)
        throw Runtime::ArgumentException("The log file name " + std::string(fileName) + " is too short for a time");
    return Runtime::DateTime::TryParseExact(std::string_view(rest).substr(0, DateTextLength),
                                            LoggerConfig::LogFileNameDateFormat);
}

void FileWriterBase::RemoveLogsExceedingSizeOrTimeLimit()
{
    const auto files = ListLogFiles();
    // A negative limit counts as 0. With a limit of 5 and 8 files, indexes 5 to 7 go, which are
    // the three oldest.
    const auto keep = static_cast<std::size_t>(std::max(_config.MaxArchiveFiles, 0));
    // Passing an error code keeps a file that cannot be deleted from ending the clean-up with an
    // exception.
    std::error_code ignored;
    for (std::size_t index = keep; index < files.size(); ++index)
        fs::remove(files[index], ignored);

    const auto now = _timeProvider->GetTime();
    std::int64_t total = 0;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const auto& file = files[index];
        // The list was made before the loop above deleted files, so it can still name some that
        // are gone.
        if (!fs::exists(file, ignored))
            continue;
        try {
            const auto created = TryExtractDateFromLogFileName(file.filename().string());
            // A name whose time does not parse costs the file its place. A name that is too short
            // throws instead, so that file is reported below and kept.
            if (!created) {
                Runtime::Console::Error("Error occured while extracting date from a log file name: " + file.string());
                fs::remove(file, ignored);
                continue;
            }
            // A threshold of 0 means no retention limit, as it means no rotation: otherwise it would delete the file
            // that has just been created.
            const auto ageInDays = static_cast<std::int64_t>((now - *created).TotalDays());
            // The age is cut to whole days: with a threshold of 7, a file of 6.9 days counts as 6
            // and stays, and one of 7.0 days goes.
            if (_config.RotationThreshold > 0 && ageInDays >= _config.RotationThreshold) {
                fs::remove(file);
                continue;
            }
            total += static_cast<std::int64_t>(fs::file_size(file));
            // Adds up from the newest file. With a limit of 100 and sizes 40, 40 and 30, the sum
            // reaches 110 at the third, so that file and all older ones are removed.
            if (total >= _config.MaxTotalLogSize) {
                for (std::size_t older = index; older < files.size(); ++older)
                    fs::remove(files[older], ignored);
                break;
            }
        } catch (...) {
            // Caught for each file separately, so one failure does not keep the remaining files
            // from being checked.
            Runtime::Console::Error("Error occured while checking a log file: " + FailureText());
        }
    }
}

} // namespace Kvr::Logging

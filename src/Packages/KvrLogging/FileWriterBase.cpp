#include "Packages/KvrLogging/FileWriterBase.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Runtime/Console.h"
#include "Runtime/Strings.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kvr::Logging {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t DateTextLength = LoggerConfig::LogFileNameDateFormat.size();
constexpr Runtime::TimeSpan CurrentFileLifetime = Runtime::TimeSpan::FromDays(1);
constexpr std::int64_t BlockSize = 16;

std::string FailureText()
{
    return Runtime::Describe(std::current_exception());
}

std::string ErrnoText(std::string_view operation, const fs::path& file)
{
    return std::string(operation) + " " + file.string() + ": " + std::strerror(errno);
}

std::int64_t FileSize(int descriptor, const fs::path& file)
{
    struct stat facts{};
    if (::fstat(descriptor, &facts) != 0)
        throw Runtime::IoException(ErrnoText("Cannot measure", file));
    return facts.st_size;
}

void WriteAll(int descriptor, std::string_view bytes, std::int64_t offset, const fs::path& file)
{
    while (!bytes.empty()) {
        const auto written = ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw Runtime::IoException(ErrnoText("Cannot write", file));
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
}

void Append(int descriptor, std::string_view bytes, const fs::path& file)
{
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw Runtime::IoException(ErrnoText("Cannot write", file));
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string ReadBlock(int descriptor, std::int64_t offset, const fs::path& file)
{
    std::string block(BlockSize, '\0');
    std::size_t done = 0;
    while (done < block.size()) {
        const auto read =
            ::pread(descriptor, block.data() + done, block.size() - done, offset + static_cast<std::int64_t>(done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            throw Runtime::IoException(ErrnoText("Cannot read", file));
        done += static_cast<std::size_t>(read);
    }
    return block;
}

/// Closes a descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

std::vector<fs::path> FilesWithPrefix(const fs::path& folder, std::string_view prefix)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace

FileWriterBase::FileWriterBase(LoggerConfig config) : _timeProvider(config.TimeProvider), _config(std::move(config))
{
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
    _currentLogFileDate = _timeProvider->GetTime();
    _logFilePath = fs::path(_config.Path + _config.LogPrefix +
                            _currentLogFileDate.ToString(LoggerConfig::LogFileNameDateFormat) + ".log");
    CreateLogFileStreamWriter();
    RemoveLogsExceedingSizeOrTimeLimit();
}

void FileWriterBase::CreateLogFileStreamWriter()
{
    _stream = ::open(_logFilePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (_stream < 0)
        Runtime::Console::Error("Cannot create streamWriter: " + ErrnoText("Cannot open", _logFilePath));
}

void FileWriterBase::CloseStream()
{
    if (_stream >= 0) {
        ::close(_stream);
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
    if (_config.RotationThreshold == 0 || _stream < 0)
        return;
    const bool tooLarge = FileSize(_stream, _logFilePath) >= _config.MaxFileSize;
    const bool tooOld = _timeProvider->GetTime() - _currentLogFileDate >= CurrentFileLifetime;
    if (tooLarge || tooOld)
        GenerateLogFile();
}

std::vector<fs::path> FileWriterBase::ListLogFiles() const
{
    auto files = FilesWithPrefix(_config.Path, _config.LogPrefix);
    std::ranges::reverse(files);
    return files;
}

std::optional<Runtime::DateTime> FileWriterBase::TryExtractDateFromLogFileName(std::string_view fileName) const
{
    const auto rest = Runtime::Replace(fileName, _config.LogPrefix, "");
    if (rest.size() < DateTextLength)
        throw Runtime::ArgumentException("The log file name " + std::string(fileName) + " is too short for a time");
    return Runtime::DateTime::TryParseExact(std::string_view(rest).substr(0, DateTextLength),
                                            LoggerConfig::LogFileNameDateFormat);
}

void FileWriterBase::RemoveLogsExceedingSizeOrTimeLimit()
{
    const auto files = ListLogFiles();
    const auto keep = static_cast<std::size_t>(std::max(_config.MaxArchiveFiles, 0));
    std::error_code ignored;
    for (std::size_t index = keep; index < files.size(); ++index)
        fs::remove(files[index], ignored);

    const auto now = _timeProvider->GetTime();
    std::int64_t total = 0;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const auto& file = files[index];
        if (!fs::exists(file, ignored))
            continue;
        try {
            const auto created = TryExtractDateFromLogFileName(file.filename().string());
            if (!created) {
                Runtime::Console::Error("Error occured while extracting date from a log file name: " + file.string());
                fs::remove(file, ignored);
                continue;
            }
            // A threshold of 0 means no retention limit, as it means no rotation: otherwise it would delete the file
            // that has just been created.
            const auto ageInDays = static_cast<std::int64_t>((now - *created).TotalDays());
            if (_config.RotationThreshold > 0 && ageInDays >= _config.RotationThreshold) {
                fs::remove(file);
                continue;
            }
            total += static_cast<std::int64_t>(fs::file_size(file));
            if (total >= _config.MaxTotalLogSize) {
                for (std::size_t older = index; older < files.size(); ++older)
                    fs::remove(files[older], ignored);
                break;
            }
        } catch (...) {
            Runtime::Console::Error("Error occured while checking a log file: " + FailureText());
        }
    }
}

void PlainFileWriter::WriteToStream(std::string_view message)
{
    if (StreamDescriptor() < 0)
        throw Runtime::IoException("The log file " + LogFilePath().string() + " is not open");
    std::string text(message);
    text += '\n';
    Append(StreamDescriptor(), text, LogFilePath());
}

std::string PlainFileWriter::ReadDayRotationStrategyLogs()
{
    std::string logs;
    for (const auto& file : FilesWithPrefix(Config().Path, Config().LogPrefix))
        logs += Platform::TryReadFile(file).value_or(std::string{});
    return logs;
}

void EncryptedFileWriter::AppendStringToFile(const fs::path& fileName, std::string_view plainText, std::string_view key,
                                             std::string_view vector)
{
    const Descriptor file(::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        throw Runtime::IoException(ErrnoText("Cannot open", fileName));
    const auto length = FileSize(file.Get(), fileName);
    std::string iv(vector);
    std::string plain;
    std::int64_t offset = 0;
    if (length > 0) {
        if (length % BlockSize != 0)
            throw LogFileDamagedException("The log file " + fileName.string() + " is cut off");
        if (length >= 2 * BlockSize)
            iv = ReadBlock(file.Get(), length - 2 * BlockSize, fileName);
        try {
            plain = Platform::AesCbcDecrypt(key, iv, ReadBlock(file.Get(), length - BlockSize, fileName));
        } catch (const Platform::CryptoException&) {
            throw LogFileDamagedException("The last block of the log file " + fileName.string() + " does not decrypt");
        }
        offset = length - BlockSize;
    }
    plain.append(plainText).append("\n");
    WriteAll(file.Get(), Platform::AesCbcEncrypt(key, iv, plain), offset, fileName);
}

std::string EncryptedFileWriter::ReadStringFromFile(const fs::path& fileName, std::string_view key,
                                                    std::string_view vector)
{
    const auto cipher = Platform::ReadFile(fileName);
    return cipher.empty() ? std::string{} : Platform::AesCbcDecrypt(key, vector, cipher);
}

void EncryptedFileWriter::WriteStringToFile(const fs::path& fileName, std::string_view plainText, std::string_view key,
                                            std::string_view vector)
{
    const Descriptor file(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        throw Runtime::IoException(ErrnoText("Cannot open", fileName));
    WriteAll(file.Get(), Platform::AesCbcEncrypt(key, vector, plainText), 0, fileName);
}

void EncryptedFileWriter::WriteToStream(std::string_view message)
{
    const auto& key = *Config().EncryptionPassword;
    try {
        AppendStringToFile(LogFilePath(), message, key, Config().InitializationVector);
    } catch (const LogFileDamagedException&) {
        // A damaged file would refuse every later batch too: continue in a new file instead.
        GenerateLogFile();
        AppendStringToFile(LogFilePath(), message, key, Config().InitializationVector);
    }
}

std::string EncryptedFileWriter::ReadDayRotationStrategyLogs()
{
    std::string logs;
    for (const auto& file : FilesWithPrefix(Config().Path, Config().LogPrefix)) {
        try {
            logs += ReadStringFromFile(file, *Config().EncryptionPassword, Config().InitializationVector);
        } catch (...) {
            logs += "\n\nCould not read from file" + FailureText();
        }
    }
    return logs;
}

} // namespace Kvr::Logging

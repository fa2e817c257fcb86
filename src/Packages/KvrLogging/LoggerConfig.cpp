/*
 * Gathers settings through chained setters and copies them into a finished `LoggerConfig`. Each
 * setter returns the same builder, and most just store their value; the two for encryption also
 * bring theirs to a fixed length. `Build` leaves the builder unchanged, so it can be called again
 * for another configuration, though both then share one clock object.
 */
#include "Packages/KvrLogging/LoggerConfig.h"

#include "Packages/KvrLogging/ITimeProvider.h"

namespace Kvr::Logging {

using Builder = LoggerConfig::Builder;

Builder& Builder::SetPath(std::string path)
{
    _path = std::move(path);
    return *this;
}

Builder& Builder::Prefix(std::string prefix)
{
    _prefix = std::move(prefix);
    return *this;
}

// Sets the age in days at which old files are deleted. A value of 0 also stops rotation, by size
// as well as by age, while the limits on file count and total size stay in force.
Builder& Builder::RotationDays(std::int32_t numDays)
{
    _threshold = numDays;
    return *this;
}

// Zero or less means no periodic saving: every line then makes a write due at once.
Builder& Builder::AutoSaveInterval(Runtime::TimeSpan interval)
{
    _autoSaveInterval = interval;
    return *this;
}

// The current file counts as one of these, because the clean-up runs after it is created.
Builder& Builder::MaxArchiveFiles(std::int32_t max)
{
    _maxFiles = max;
    return *this;
}

Builder& Builder::SetProductionMode(bool isProductionMode)
{
    _isProductionMode = isProductionMode;
    return *this;
}

// Has an effect only while the rotation threshold is not 0. A file may end up larger by part of
// its last batch.
Builder& Builder::MaxFileSize(std::int64_t max)
{
    _maxFileSize = max;
    return *this;
}

// The file whose size brings the sum up to this limit is deleted as well, not just those after it.
Builder& Builder::MaxTotalLogSize(std::int64_t max)
{
    _maxTotalLogSize = max;
    return *this;
}

// Must not be null: `FileWriterBase` asks it for the time as soon as it is constructed.
Builder& Builder::TimeProvider(std::shared_ptr<const ITimeProvider> time)
{
    _timeProvider = std::move(time);
    return *this;
}

Builder& Builder::EnableConsoleLogs()
{
    _enableConsoleLogs = true;
    return *this;
}

Builder& Builder::EnableNativeLogs()
{
    _enableNativeLogs = true;
    return *this;
}

Builder& Builder::EnableConsoleColor()
{
    _enableConsoleColor = true;
    return *this;
}

// Takes effect only together with `SetProductionMode(true)`.
Builder& Builder::SkipDebugLogsInProduction()
{
    _skipDebugLogsInProduction = true;
    return *this;
}

Builder& Builder::SetEncryptionPassword(std::optional<std::string> password)
{
    std::string key = password.value_or(std::string{});
    // Brings the key to exactly `KeySize` bytes: a shorter password is filled up with zero bytes,
    // and of a longer one only the first `KeySize` bytes count.
    key.resize(LoggerConfig::KeySize, '\0');
    // Once this is set, `FileLogger` picks the encrypted writer instead of the plain one.
    _encryptionPassword = std::move(key);
    return *this;
}

Builder& Builder::SetInitializationVector(std::string vector)
{
    // Padded or cut in the same way, to the fixed size of the vector.
    vector.resize(LoggerConfig::InitializationVectorSize, '\0');
    _initializationVector = std::move(vector);
    return *this;
}

LoggerConfig Builder::Build() const
{
    LoggerConfig config;
    config.Path = _path;
    // The file writer appends the prefix directly to the path, so "logs" has to become "logs/"; a
    // path that already ends in a slash stays as it is.
    if (!config.Path.ends_with('/'))
        config.Path += '/';
    config.LogPrefix = _prefix;
    config.RotationThreshold = _threshold;
    config.MaxFileSize = _maxFileSize;
    config.MaxTotalLogSize = _maxTotalLogSize;
    config.MaxEntryCount = _maxEntry;
    config.AutoSaveInterval = _autoSaveInterval;
    config.MaxArchiveFiles = _maxFiles;
    config.TimeProvider = _timeProvider;
    config.EnableConsoleLogs = _enableConsoleLogs;
    config.EnableNativeLogs = _enableNativeLogs;
    config.EnableConsoleColor = _enableConsoleColor;
    config.SkipDebugLogsInProduction = _skipDebugLogsInProduction;
    config.EncryptionPassword = _encryptionPassword;
    config.InitializationVector = _initializationVector;
    config._isProductionMode = _isProductionMode;
    return config;
}

} // namespace Kvr::Logging

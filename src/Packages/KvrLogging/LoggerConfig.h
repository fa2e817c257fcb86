#pragma once

#include "Packages/KvrLogging/ITimeProvider.h"

#include "Runtime/DateTime.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kvr::Logging {

/// The settings of the studio log, immutable once built; only `LoggerConfig::Builder` makes one.
class LoggerConfig
{
public:
    class Builder;

    /// The time pattern of log file names, always written in the invariant culture.
    static constexpr std::string_view LogFileNameDateFormat = "yyyyMMdd-HH.mm.ss.fff";
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t InitializationVectorSize = 16;

    /// Folder of the log files; always ends in "/".
    std::string Path;
    std::string LogPrefix;
    /// Retention in whole days; 0 also switches rotation off.
    std::int32_t RotationThreshold = 0;
    std::int64_t MaxFileSize = 0;
    std::int64_t MaxTotalLogSize = 0;
    /// Buffered lines that make a write due at once.
    std::int32_t MaxEntryCount = 0;
    /// Period of the background write; zero writes every line as it comes.
    Runtime::TimeSpan AutoSaveInterval;
    std::int32_t MaxArchiveFiles = 0;
    std::shared_ptr<const ITimeProvider> TimeProvider;
    bool EnableConsoleLogs = false;
    bool EnableNativeLogs = false;
    /// Carried; nothing consults it.
    bool EnableConsoleColor = false;
    bool SkipDebugLogsInProduction = false;
    /// The 32-byte AES key; when present the log files are encrypted.
    std::optional<std::string> EncryptionPassword;
    /// The 16-byte vector that begins the cipher stream of every encrypted file.
    std::string InitializationVector;

    bool IsProductionMode() const { return _isProductionMode; }
    bool IsTestMode() const { return !_isProductionMode; }

private:
    bool _isProductionMode = false;
};

/// Gathers the settings of a `LoggerConfig`; its constructor holds every default and each setter chains.
class LoggerConfig::Builder
{
public:
    /// Returns the current UTC time of the run's clock.
    class DefaultTimeProvider final : public ITimeProvider
    {
    public:
        Runtime::DateTime GetTime() const override { return Runtime::DateTime::UtcNow(); }
    };

    Builder& SetPath(std::string path);
    Builder& Prefix(std::string prefix);
    Builder& RotationDays(std::int32_t numDays);
    Builder& AutoSaveInterval(Runtime::TimeSpan interval);
    Builder& MaxArchiveFiles(std::int32_t max);
    Builder& SetProductionMode(bool isProductionMode);
    Builder& MaxFileSize(std::int64_t max);
    Builder& MaxTotalLogSize(std::int64_t max);
    Builder& TimeProvider(std::shared_ptr<const ITimeProvider> time);
    Builder& EnableConsoleLogs();
    Builder& EnableNativeLogs();
    Builder& EnableConsoleColor();
    Builder& SkipDebugLogsInProduction();
    /// Keeps exactly 32 bytes: a shorter key is padded with zero bytes, a longer one cut, an absent one is all zeros.
    Builder& SetEncryptionPassword(std::optional<std::string> password);
    /// Keeps exactly 16 bytes, padded or cut like the key. The default is all zeros.
    Builder& SetInitializationVector(std::string vector);

    LoggerConfig Build() const;

private:
    std::string _path;
    std::string _prefix = "corvane-";
    std::int32_t _threshold = 0;
    std::int32_t _maxEntry = 10;
    Runtime::TimeSpan _autoSaveInterval = Runtime::TimeSpan::FromSeconds(10);
    std::int32_t _maxFiles = 5;
    bool _isProductionMode = false;
    std::int64_t _maxFileSize = 131072;
    std::int64_t _maxTotalLogSize = 1572864;
    std::shared_ptr<const ITimeProvider> _timeProvider = std::make_shared<DefaultTimeProvider>();
    bool _enableConsoleLogs = false;
    bool _enableNativeLogs = false;
    bool _enableConsoleColor = false;
    bool _skipDebugLogsInProduction = false;
    std::optional<std::string> _encryptionPassword;
    std::string _initializationVector = std::string(InitializationVectorSize, '\0');
};

} // namespace Kvr::Logging

#pragma once

#include "Packages/KvrLogging/KvrLogger.h"
#include "Packages/KvrLogging/VLoggerAppender.h"
#include "Runtime/Format.h"

#include <filesystem>
#include <string_view>

namespace Platform {
class Settings;
}

namespace Quadrel::Core {

/// The game's log. A line begins with "[ClassName]::Method"; with arguments the message is a composite format
/// ("{0}", "{1:N0}") filled in the device's culture, without them it is written as it stands. Lines go to the
/// encrypted log files; `Debug` lines never do. Any thread may log; nothing is written before `Init`.
class Logger
{
public:
    Logger() = delete;

    static constexpr std::string_view EncryptedLogsPrefix = "QuadrelLog-";
    /// Log files of an older, unencrypted format, deleted at `Init`.
    static constexpr std::string_view PlainTextLogsPrefix = "quadrel-";

    /// The settings that hold the 16-byte log key and the files' initialisation vector, in hexadecimal.
    static constexpr std::string_view EncryptionKeySetting = "LogEncryptionKey";
    static constexpr std::string_view InitializationVectorSetting = "LogInitializationVector";

    /// Starts the log in the data folder, with the key and vector of the packaged settings.
    static void Init(const std::filesystem::path& persistentDataPath);
    static void Init(const std::filesystem::path& persistentDataPath, const Platform::Settings& settings);
    static void Terminate();

    template <class... Args> static void Info(std::string_view message, const Args&... args)
    {
        Write(Kvr::Logging::LogLevel::Info, message, {Runtime::FormatArg(args)...});
    }
    template <class... Args> static void Debug(std::string_view message, const Args&... args)
    {
        Write(Kvr::Logging::LogLevel::Debug, message, {Runtime::FormatArg(args)...});
    }
    template <class... Args> static void Warn(std::string_view message, const Args&... args)
    {
        Write(Kvr::Logging::LogLevel::Warn, message, {Runtime::FormatArg(args)...});
    }
    template <class... Args> static void Error(std::string_view message, const Args&... args)
    {
        Write(Kvr::Logging::LogLevel::Error, message, {Runtime::FormatArg(args)...});
    }

    /// The text of every log file, oldest first; absent before `Init`.
    static std::optional<std::string> ReadLogs();
    /// Hears the level and the finished text of every line that is kept, on the logging thread.
    static Runtime::Subscription Subscribe(std::function<void(Kvr::Logging::LogLevel, const std::string&)> callback);

    /// The output that the kit's logger is given: warnings and errors go to the log, lower levels only to the echo.
    static std::shared_ptr<Kvr::Logging::VLoggerAppender> GetVLoggerAppender();

    static Kvr::Logging::LoggerConfig GetLoggerConfig(const std::filesystem::path& persistentDataPath,
                                                      const Platform::Settings& settings);
    static void DeletePlainTextLogs(const std::filesystem::path& path);

    /// The culture that fills the arguments of log lines; the invariant one until `Init` reads the device's.
    static void SetCulture(Runtime::Culture culture);

private:
    static void Write(Kvr::Logging::LogLevel level, std::string_view message,
                      std::initializer_list<Runtime::FormatArg> args);
};

} // namespace Quadrel::Core

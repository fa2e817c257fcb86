#pragma once

#include "Packages/KvrLogging/LoggerBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kvr::Logging {

/// The studio's process-wide log: absent until `Initialize`, a running file logger until `Terminate`. Without a logger
/// every message is dropped. Any thread may log; `Initialize` and `Terminate` belong to the main thread.
class KvrLogger
{
public:
    KvrLogger() = delete;

    /// Creates and starts the file logger unless one exists, then logs the launch line.
    static void Initialize(const LoggerConfig& config);
    /// Stops the logger, writing what it still buffers, and forgets it.
    static void Terminate();

    static void Info(std::string_view message);
    static void Debug(std::string_view message);
    static void Warn(std::string_view message);
    static void Error(std::string_view message);
    static void Log(LogLevel level, std::string_view name, std::string_view message, const std::exception_ptr& error,
                    Runtime::DateTime timeOccurred);

    /// The text of every log file; absent without a logger.
    static std::optional<std::string> ReadLogs();
    /// A report for support: device and build facts, the user's message and the logs, as UTF-8.
    static std::string GenerateLogsData(std::string_view userMessage, std::string_view buildVersion,
                                        std::string_view buildNumber, std::string_view deviceName,
                                        std::string_view deviceManufacturer, std::string_view deviceModel,
                                        std::string_view deviceOs);
    /// Hears every line that the current logger keeps, until the subscription ends. Needs a logger; gives an empty
    /// subscription without one.
    static Runtime::Subscription Subscribe(std::function<void(LogLevel, const std::string&)> callback);

    /// An output for the kit's logger that writes entries from `level` up into the current logger. Needs a logger.
    static std::shared_ptr<class VLoggerAppender> GetVLoggerAppender(LogLevel level);

    /// The current logger, for whoever must keep writing to it; null without one.
    static std::shared_ptr<LoggerBase> Current();

private:
    static void Write(std::string_view message, LogLevel level);
};

} // namespace Kvr::Logging

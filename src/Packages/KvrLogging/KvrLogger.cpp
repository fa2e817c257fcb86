/*
 * Holds the single logger that the whole process shares and forwards static calls to it.
 * `Initialize` fills the shared slot and `Terminate` empties it. The calls in between take a copy
 * of the pointer through `Current` and use it after the mutex is released, so slow work never
 * blocks the slot and the logger cannot be destroyed in the middle of a call.
 */
#include "Packages/KvrLogging/KvrLogger.h"

#include "Packages/KvrLogging/FileLogger.h"
#include "Packages/KvrLogging/VLoggerAppender.h"

#include <mutex>

namespace Kvr::Logging {

namespace {

constexpr std::string_view LaunchLine = "********* APP LAUNCH *********";

struct Shared
{
    std::mutex Mutex;
    std::shared_ptr<LoggerBase> Logger;
};

// Created by the first call, which the language makes thread-safe, so logging also works while
// other static objects are still being set up.
Shared& State()
{
    // Never destroyed: threads may still log while the process exits.
    static auto* const state = new Shared;
    return *state;
}

} // namespace

std::shared_ptr<LoggerBase> KvrLogger::Current()
{
    auto& state = State();
    const std::scoped_lock lock(state.Mutex);
    return state.Logger;
}

void KvrLogger::Initialize(const LoggerConfig& config)
{
    std::shared_ptr<LoggerBase> logger;
    {
        auto& state = State();
        const std::scoped_lock lock(state.Mutex);
        // An existing logger keeps its own settings; the new `config` is then ignored.
        if (!state.Logger)
            state.Logger = Runtime::New<FileLogger>(config);
        logger = state.Logger;
    }
    // Does nothing on a logger that already runs, so a repeated `Initialize` only adds another
    // launch line.
    logger->Start();
    logger->Log(LaunchLine, LogLevel::Info);
}

void KvrLogger::Terminate()
{
    std::shared_ptr<LoggerBase> logger;
    {
        auto& state = State();
        const std::scoped_lock lock(state.Mutex);
        // Moving the pointer out empties the slot first: new calls find no logger while this one
        // writes its last lines. A caller that already holds a copy can still log to it.
        logger = std::move(state.Logger);
    }
    if (!logger)
        return;
    logger->Terminate();
    // Stops the logger a second time, which finds the thread already joined, and then closes the
    // file.
    logger->Dispose();
}

void KvrLogger::Write(std::string_view message, LogLevel level)
{
    if (const auto logger = Current())
        logger->Log(message, level);
}

void KvrLogger::Info(std::string_view message)
{
    Write(message, LogLevel::Info);
}

void KvrLogger::Debug(std::string_view message)
{
    Write(message, LogLevel::Debug);
}

void KvrLogger::Warn(std::string_view message)
{
    Write(message, LogLevel::Warn);
}

void KvrLogger::Error(std::string_view message)
{
    Write(message, LogLevel::Error);
}

void KvrLogger::Log(LogLevel level, std::string_view name, std::string_view message, const std::exception_ptr& error,
                    Runtime::DateTime timeOccurred)
{
    // Passes on the time given by the caller, whereas `Write` leads to a line stamped at the
    // moment of logging.
    if (const auto logger = Current())
        logger->Log(level, name, message, error, timeOccurred);
}

std::optional<std::string> KvrLogger::ReadLogs()
{
    if (const auto logger = Current())
        return logger->GetLogs();
    // Tells a missing logger apart from an empty text, which can also mean that reading failed.
    return std::nullopt;
}

std::string KvrLogger::GenerateLogsData(std::string_view userMessage, std::string_view buildVersion,
                                        std::string_view buildNumber, std::string_view deviceName,
                                        std::string_view deviceManufacturer, std::string_view deviceModel,
                                        std::string_view deviceOs)
{
    std::string report = "\n\nDevice Name: ";
    report.append(deviceName).append(" - ").append(deviceManufacturer).append(" - ").append(deviceModel);
    report.append("\nSystem Version: ").append(deviceOs);
    // Version 1.2 with build 34 becomes "v1.2(34)".
    report.append("\nApp Version: v").append(buildVersion).append("(").append(buildNumber).append(")");
    report.append("\n").append(userMessage).append("\n\n\n");
    // Without a logger the report simply ends after the user's message.
    report.append(ReadLogs().value_or(std::string{}));
    return report;
}

Runtime::Subscription KvrLogger::Subscribe(std::function<void(LogLevel, const std::string&)> callback)
{
    // Tied to the logger of this moment: after `Terminate` and a new `Initialize`, listeners have
    // to subscribe again.
    if (const auto logger = Current())
        return logger->LogListener.AddUntilRemoved(std::move(callback));
    return {};
}

std::shared_ptr<VLoggerAppender> KvrLogger::GetVLoggerAppender(LogLevel level)
{
    // The logger is looked up once, here, so call this after `Initialize`, and again after a later
    // one.
    return Runtime::New<VLoggerAppender>(Current(), level);
}

} // namespace Kvr::Logging

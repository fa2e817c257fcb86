#pragma once

#include "Packages/KvrLogging/LogMessage.h"
#include "Packages/KvrLogging/LoggerConfig.h"

#include "Runtime/Event.h"

#include <atomic>
#include <vector>

namespace Kvr::Logging {

/// A studio log: turns messages into lines, echoes them to the console when asked, and hands them to its storage.
class LoggerBase : public virtual Runtime::Object
{
public:
    explicit LoggerBase(LoggerConfig config);
    ~LoggerBase() override;

    const LoggerConfig& Config() const { return _config; }
    bool IsRunning() const { return _isRunning.load(); }

    void Log(std::string_view message, LogLevel level);
    void Log(LogLevel level, std::string_view name, std::string_view message, const std::exception_ptr& error,
             Runtime::DateTime timeOccurred);
    /// Builds the kit's form of the line and only echoes it.
    void ConsoleLog(LogLevel level, std::string_view name, std::string_view message, const std::exception_ptr& error,
                    Runtime::DateTime timeOccurred);

    /// Now in UTC as "yyyyMMdd HH:mm:ss.fff".
    static std::string GetFormattedDate();

    virtual void EnableNativeLogs() {}
    virtual void WriteMessage(const LogMessage& message) = 0;
    virtual std::string GetLogs() { return {}; }
    virtual void Start() { _isRunning = true; }
    virtual void Terminate() { _isRunning = false; }
    virtual void Dispose() { Terminate(); }

    /// Hears the level and the line of every message that is kept, on the logging thread.
    Runtime::Event<LogLevel, const std::string&> LogListener;

protected:
    void InvokeMessage(const LogMessage& message);
    void Echo(const LogMessage& message) const;

    std::atomic<bool> _isRunning = false;
    /// The lines not yet written.
    std::vector<LogMessage> _currentMessages;

private:
    const LoggerConfig _config;
};

} // namespace Kvr::Logging

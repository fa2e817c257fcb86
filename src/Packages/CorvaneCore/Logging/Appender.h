#pragma once

#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Packages/CorvaneCore/Logging/VLoggerDispatcherScript.h"
#include "Runtime/DateTime.h"
#include "Runtime/Object.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string>

namespace Corvane::Core::VLogger {

/// An output that log entries are written to, registered under a key in `Config`.
class IAppender : public virtual Object
{
public:
    virtual void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                              const std::exception_ptr& exception) = 0;
};

/// The base of the kit's outputs: entries arrive with their stack trace and time.
class AppenderBase : public IAppender
{
public:
    /// Writes with no stack trace at the current UTC time.
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                      const std::exception_ptr& exception) override;

    virtual bool UsesStackTrace() const { return false; }
    virtual bool UsesStackTraceForLevel([[maybe_unused]] LogLevel level) const { return false; }
    /// Writes what the output has queued.
    virtual void ProcessLoggedMessages() {}

    virtual void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                              const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                              Runtime::DateTime timeOccurred) = 0;
};

/// Writes one line per entry to standard output (or the stream it is given):
/// "yyyy-MM-dd HH:mm:sszzz [LEVEL] name: message", then the exception when there is one.
class ConsoleAppender : public AppenderBase
{
public:
    explicit ConsoleAppender(std::ostream* out = nullptr) : _out(out) {}

    using AppenderBase::WriteMessage;
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                      const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                      Runtime::DateTime timeOccurred) override;

private:
    std::ostream* _out;
};

/// The output to the engine's console, through a dispatcher that writes on the main thread. No dispatcher is
/// attached in this system, so it writes nothing.
class NovumConsoleAppender final : public AppenderBase
{
public:
    void SetScript(VLoggerDispatcherScript* script) { _script = Handle<VLoggerDispatcherScript>(script); }

    using AppenderBase::WriteMessage;
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                      const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                      Runtime::DateTime timeOccurred) override;
    /// Writes what other threads have queued, when called on the main thread.
    void ProcessLoggedMessages() override;

private:
    Handle<VLoggerDispatcherScript> _script;
};

} // namespace Corvane::Core::VLogger

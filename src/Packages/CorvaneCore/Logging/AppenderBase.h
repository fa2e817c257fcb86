#pragma once

#include "Packages/CorvaneCore/Logging/IAppender.h"
#include "Packages/CorvaneCore/Logging/LogLevel.h"

#include "Runtime/DateTime.h"

#include <exception>
#include <optional>
#include <string>

namespace Corvane::Core::VLogger {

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

} // namespace Corvane::Core::VLogger

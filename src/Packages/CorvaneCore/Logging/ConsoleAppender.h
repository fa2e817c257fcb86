#pragma once

#include "Packages/CorvaneCore/Logging/AppenderBase.h"
#include "Packages/CorvaneCore/Logging/LogLevel.h"

#include "Runtime/DateTime.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string>

namespace Corvane::Core::VLogger {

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

} // namespace Corvane::Core::VLogger

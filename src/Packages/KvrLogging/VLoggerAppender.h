#pragma once

#include "Packages/KvrLogging/LoggerBase.h"

#include "Packages/CorvaneCore/Logging/AppenderBase.h"

#include <memory>

namespace Kvr::Logging {

/// The output through which the kit's logger writes into the studio log: entries from `logLevel` up are logged,
/// lower ones only echoed to the console. It keeps the logger that was current when it was made.
class VLoggerAppender final : public Corvane::Core::VLogger::AppenderBase
{
public:
    VLoggerAppender(std::shared_ptr<LoggerBase> logger, LogLevel logLevel) :
        _logger(std::move(logger)), _logLevel(logLevel)
    {}

    using AppenderBase::WriteMessage;
    void WriteMessage(Corvane::Core::VLogger::LogLevel level, const std::string& name, const std::string& message,
                      const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                      Runtime::DateTime timeOccurred) override;

private:
    std::shared_ptr<LoggerBase> _logger;
    LogLevel _logLevel;
};

} // namespace Kvr::Logging

#pragma once

#include "Packages/CorvaneServices/Log/IEntryModifier.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Logging/AppenderBase.h"
#include "Packages/CorvaneCore/Logging/LogSampler.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include <mutex>

namespace Corvane::Services {

/// The logger output "splunk": turns a record into a remote log entry (logger, level, message, time, exception
/// chain and stack trace, then the modifiers) and queues it with the log service, with the device's fields as
/// batch modifiers. Records of the log package itself, and those about its own sending, are never sent.
class LogServiceAppender final : public Core::VLogger::AppenderBase
{
public:
    static constexpr std::size_t StackTraceMaxLength = 5000;
    static constexpr std::string_view AppenderName = "splunk";

    LogServiceAppender(std::shared_ptr<Core::VLogger::LogSampler> sampler, std::shared_ptr<LogServiceBase> logService,
                       std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                       const std::vector<std::shared_ptr<IEntryModifier>>& entryModifiers,
                       std::shared_ptr<Core::ThreadDispatcherBase> dispatcher = nullptr);

    void AddEntryModifier(std::shared_ptr<IEntryModifier> modifier);
    const Core::VariantMap& DeviceInfoBatchModifiers() const { return _deviceFields; }

    bool UsesStackTrace() const override { return true; }
    bool UsesStackTraceForLevel(Core::VLogger::LogLevel level) const override
    {
        return level == Core::VLogger::LogLevel::Error;
    }
    using AppenderBase::WriteMessage;
    void WriteMessage(Core::VLogger::LogLevel level, const std::string& name, const std::string& message,
                      const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                      DateTime timeOccurred) override;

private:
    void Send(Core::VLogger::LogLevel level, const std::string& name, const std::string& message,
              const std::exception_ptr& exception, const std::optional<std::string>& stackTrace, DateTime time);

    std::shared_ptr<Core::VLogger::LogSampler> _sampler;
    std::shared_ptr<LogServiceBase> _logService;
    std::shared_ptr<Core::ThreadDispatcherBase> _dispatcher;
    std::mutex _modifiersMutex;
    std::vector<std::shared_ptr<IEntryModifier>> _modifiers;
    Core::VariantMap _deviceFields;
};

} // namespace Corvane::Services

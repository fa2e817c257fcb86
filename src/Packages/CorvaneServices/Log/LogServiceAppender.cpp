#include "Packages/CorvaneServices/Log/LogServiceAppender.h"

#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Log/EntryModifierPackageInfo.h"
#include "Packages/CorvaneServices/Log/IEntryModifier.h"

#include "Packages/CorvaneCore/Logging/Config.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

#include "Runtime/Exception.h"

namespace Corvane::Services {

using Core::VariantMap;
using Core::VLogger::LogLevel;
namespace {

/// The log package's own classes: what they log is about sending logs and is never sent.
bool IsLogPackage(std::string_view name)
{
    for (const std::string_view own : {"Corvane.Services.LogService", "Corvane.Services.BatchedLogService",
                                       "Corvane.Services.LogServiceAppender", "Corvane.Services.LogJobSerializer"})
        if (name.starts_with(own))
            return true;
    return false;
}

std::string LevelText(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace: return "trace";
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: break;
    }
    return "error";
}

std::string Cut(std::string trace)
{
    // Never inside a UTF-8 sequence.
    if (trace.size() <= LogServiceAppender::StackTraceMaxLength)
        return trace;
    std::size_t end = LogServiceAppender::StackTraceMaxLength;
    while (end > 0 && (static_cast<unsigned char>(trace[end]) & 0xC0) == 0x80)
        --end;
    trace.resize(end);
    return trace;
}

} // namespace

LogServiceAppender::LogServiceAppender(std::shared_ptr<Core::VLogger::LogSampler> sampler,
                                       std::shared_ptr<LogServiceBase> logService,
                                       std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                                       const std::vector<std::shared_ptr<IEntryModifier>>& entryModifiers,
                                       std::shared_ptr<Core::ThreadDispatcherBase> dispatcher)
{
    if (!Core::Preconditions::NotNull(logService, "logService"))
        return;
    _sampler = std::move(sampler);
    _logService = std::move(logService);
    _dispatcher = std::move(dispatcher);
    _modifiers = entryModifiers;
    _modifiers.push_back(New<EntryModifierPackageInfo>());
    if (!deviceInfo)
        return;
    _deviceFields.Set("DeviceOS", deviceInfo->OperatingSystem());
    if (const auto version = deviceInfo->OperatingSystemVersion())
        _deviceFields.Set("DeviceOSVersion", version->ToString());
    _deviceFields.Set("DeviceId", deviceInfo->DeviceUniqueIdentifier());
    _deviceFields.Set("DeviceCarrier", deviceInfo->CarrierName());
    _deviceFields.Set("DeviceLocale", deviceInfo->LocaleCode());
    _deviceFields.Set("DeviceTimeZone", deviceInfo->TimeZone());
    _deviceFields.Set("DeviceFormFactor", EnumName(deviceInfo->FormFactor()));
    _deviceFields.Set("DeviceManufacturer", deviceInfo->Manufacturer());
    _deviceFields.Set("DeviceModel", deviceInfo->DeviceModel());
    _deviceFields.Set("DeviceClientId", deviceInfo->ClientId().ToString());
    _deviceFields.Set("DevicePlatform", EnumName(deviceInfo->Platform()));
    if (const auto settings = Platform::Find<Platform::Settings>(); settings && settings->Has("EngineVersion"))
        _deviceFields.Set("NovumVersion", settings->GetString("EngineVersion", "unknown"));
}

void LogServiceAppender::AddEntryModifier(std::shared_ptr<IEntryModifier> modifier)
{
    const std::lock_guard lock(_modifiersMutex);
    _modifiers.push_back(std::move(modifier));
}

void LogServiceAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                      const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                                      DateTime timeOccurred)
{
    if (!_logService || (_sampler && !_sampler->IsSampled(Core::VLogger::Config::PlayerId())))
        return;
    // With an exception its own trace is sent, not the one of the logging call.
    const std::optional<std::string> trace = exception ? std::nullopt : stackTrace;
    if (!_dispatcher) {
        Send(level, name, message, exception, trace, timeOccurred);
        return;
    }
    const std::weak_ptr<LogServiceAppender> self = std::static_pointer_cast<LogServiceAppender>(Self(this));
    _dispatcher->Invoke([self, level, name, message, exception, trace, timeOccurred] {
        if (const auto appender = self.lock())
            appender->Send(level, name, message, exception, trace, timeOccurred);
    });
}

void LogServiceAppender::Send(LogLevel level, const std::string& name, const std::string& message,
                              const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                              DateTime time)
{
    if (_logService->IsDisposed() || message.find("log/v1") != std::string::npos ||
        message.find("Dropping log messages") != std::string::npos || IsLogPackage(name))
        return;
    VariantMap entry{{"logName", name},
                     {"logLevel", LevelText(level)},
                     {"message", message},
                     {"occurredAtTime", time.ToLocalTime().ToString("yyyy-MM-dd HH:mm:sszzz")}};
    if (exception) {
        std::string types;
        ExceptionFacts innermost;
        for (std::exception_ptr current = exception; current;) {
            ExceptionFacts facts = Inspect(current);
            types += (types.empty() ? "" : "-") + facts.TypeName;
            current = facts.Inner;
            innermost = std::move(facts);
        }
        entry.Set("exceptionType", types);
        entry.Set("exceptionMessage", innermost.Message);
        entry.Set("stackTrace", innermost.Trace.empty() ? std::string("null") : Cut(innermost.Trace));
    } else if (stackTrace)
        entry.Set("stackTrace", Cut(*stackTrace));
    {
        const std::lock_guard lock(_modifiersMutex);
        for (const auto& modifier : _modifiers)
            if (modifier)
                modifier->Modify(entry);
    }
    ServiceUtils::IgnoreErrors(_logService->Log({LogEntry(LevelText(level), std::move(entry))}, _deviceFields));
}

} // namespace Corvane::Services

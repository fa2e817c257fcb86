/*
 * Sends the package's log lines to a remote log service, filtered by a level that an experiment
 * sets. The static entry points go through Forward to the one logger registered in a run-scoped
 * slot. Its WriteLog checks the line and starts Write, a coroutine that awaits the configuration,
 * drops lines below the level and hands BuildEntry's map to the service. The constructor takes the
 * slot when it is free and Dispose frees it; while it is empty, static calls do nothing.
 */
#include "Packages/CorvaneUserAcquisition/UALogger.h"

#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Packages/CorvaneUserAcquisition/UARemoteConfigProvider.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

namespace {

/// The logger of this run of the app.
struct LoggerSlot
{
    // Weak, so the slot does not keep the logger alive: once its last owner lets go, Instance
    // gives null and the next logger constructed takes over.
    std::weak_ptr<UALogger> Logger;
};

std::string EngineVersion()
{
    if (const auto settings = Platform::Find<Platform::Settings>(); settings && settings->Has("EngineVersion"))
        return settings->GetString("EngineVersion", "unknown");
    return "unknown";
}

// Missing and empty text both become "-", so a field that passes through here is never blank.
std::string OrDash(const std::optional<std::string>& text)
{
    return text && !text->empty() ? *text : std::string("-");
}

} // namespace

// The three keys are set in every case; an unknown system version goes out as empty text, where
// BuildEntry writes "-".
Services::StringMap ClientAttributes(const Core::DeviceInfoBase& deviceInfo, std::string appVersion)
{
    const auto osVersion = deviceInfo.OperatingSystemVersion();
    Services::StringMap attributes;
    attributes.Set("request.client.os_version", osVersion ? osVersion->ToString() : std::string());
    attributes.Set("request.client.app_version", std::move(appVersion));
    attributes.Set("request.client.vsk_version", std::string(PackageVersion));
    return attributes;
}

UALogger::UALogger(std::shared_ptr<UARemoteConfigProvider> provider,
                   std::shared_ptr<Services::LogServiceBase> logService,
                   std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string gameBundleVersion) :
    _provider(std::move(provider)), _logService(std::move(logService)), _deviceInfo(std::move(deviceInfo)),
    _gameBundleVersion(std::move(gameBundleVersion))
{
    auto& slot = RunScoped<LoggerSlot>();
    // The first logger stays in use; a later one only logs when called directly.
    if (slot.Logger.expired())
        slot.Logger = Self(this);
}

std::shared_ptr<UALogger> UALogger::Instance()
{
    return RunScoped<LoggerSlot>().Logger.lock();
}

void UALogger::Dispose()
{
    _disposed = true;
    auto& slot = RunScoped<LoggerSlot>();
    // Only the registered logger clears the slot, so disposing a later one leaves the first in
    // use. A logger made while the slot was taken is not promoted afterwards, as registration
    // happens in the constructor alone.
    if (slot.Logger.lock().get() == this)
        slot.Logger.reset();
}

// The shared pointer from Instance holds the logger for the length of the call. The names are
// copied into strings because the write may outlast the caller's views.
void UALogger::Forward(LogLevel level, std::string_view typeName, std::string_view memberName, std::string message,
                       std::exception_ptr exception)
{
    if (const auto logger = Instance())
        logger->WriteLog(level, std::move(message), std::move(exception), std::string(typeName),
                         std::string(memberName));
}

void UALogger::Trace(std::string_view typeName, std::string_view memberName, std::string message)
{
    Forward(LogLevel::Trace, typeName, memberName, std::move(message), nullptr);
}

void UALogger::Debug(std::string_view typeName, std::string_view memberName, std::string message)
{
    Forward(LogLevel::Debug, typeName, memberName, std::move(message), nullptr);
}

void UALogger::Info(std::string_view typeName, std::string_view memberName, std::string message)
{
    Forward(LogLevel::Info, typeName, memberName, std::move(message), nullptr);
}

void UALogger::Warn(std::string_view typeName, std::string_view memberName, std::string message,
                    std::exception_ptr exception)
{
    Forward(LogLevel::Warn, typeName, memberName, std::move(message), std::move(exception));
}

void UALogger::Error(std::string_view typeName, std::string_view memberName, std::string message,
                     std::exception_ptr exception)
{
    Forward(LogLevel::Error, typeName, memberName, std::move(message), std::move(exception));
}

void UALogger::WriteLog(LogLevel level, std::string message, std::exception_ptr exception,
                        std::optional<std::string> typeName, std::optional<std::string> callerMemberName)
{
    // A disposed logger, an empty message or a missing provider or service drops the line before
    // any task starts.
    Core::MultiPreconditions checks;
    checks.False(_disposed, "disposed");
    checks.NotNullOrEmpty(message, "logMessage");
    if (!checks.IsSuccessful() || !_provider || !_logService)
        return;
    // Passing Self(this) makes the coroutine a co-owner of the logger, which therefore survives
    // being released during an await.
    Write(Self(this), level, std::move(message), std::move(exception), std::move(typeName), std::move(callerMemberName))
        .Callback([](const Task<>&) {});
}

// Takes its arguments by value: the coroutine can outlive WriteLog's frame, and references into it
// would dangle after the first suspension.
Task<> UALogger::Write(std::shared_ptr<UALogger> self, LogLevel level, std::string message,
                       std::exception_ptr exception, std::optional<std::string> typeName,
                       std::optional<std::string> callerMemberName)
{
    try {
        // Taken before the configuration is awaited, so a slow fetch does not shift the line's
        // time.
        const DateTime occurredAt = DateTime::Now();
        const std::optional<UARemoteConfig> config = co_await self->_provider->GetConfigAsync();
        // No configuration or no level means nothing is sent. A line at exactly the configured
        // level passes, since only lower ones are dropped.
        if (!config || !config->DebugLogLevel || level < *config->DebugLogLevel)
            co_return;
        Core::VariantMap entry =
            self->BuildEntry(level, message, exception, typeName, callerMemberName, occurredAt, *config);
        co_await self->_logService->Log(EnumName(level), std::move(entry)).Callback([](const auto&) {});
    } catch (...) {
        // A line that cannot be written is dropped: the log must never fail its caller.
    }
}

// Builds the map without awaiting or sending. The device keys are present only with device info,
// and the three exception keys only with an exception.
Core::VariantMap UALogger::BuildEntry(LogLevel level, const std::string& message, std::exception_ptr exception,
                                      const std::optional<std::string>& typeName,
                                      const std::optional<std::string>& callerMemberName, DateTime occurredAt,
                                      const UARemoteConfig& config) const
{
    Core::VariantMap entry;
    entry.Set("logSource", std::string(LogSource));
    entry.Set("logName", OrDash(typeName));
    entry.Set("logLevel", ToLower(EnumName(level)));
    entry.Set("logMemberName", OrDash(callerMemberName));
    entry.Set("message", OrDash(message));
    entry.Set("occurredAtTime", occurredAt.ToString(TimePattern));
    entry.Set("PackageName", std::string(PackageName));
    entry.Set("PackageVersion", std::string(PackageVersion));
    entry.Set("NovumVersion", EngineVersion());
    entry.Set("GameVersion", OrDash(_gameBundleVersion));
    if (_deviceInfo) {
        const auto osVersion = _deviceInfo->OperatingSystemVersion();
        entry.Set("DeviceOS", _deviceInfo->OperatingSystem());
        entry.Set("DeviceOSVersion", osVersion ? osVersion->ToString() : std::string("-"));
        entry.Set("DeviceId", _deviceInfo->DeviceUniqueIdentifier());
        entry.Set("DeviceCarrier", _deviceInfo->CarrierName());
        entry.Set("DeviceLocale", _deviceInfo->LocaleCode());
        entry.Set("DeviceTimeZone", _deviceInfo->TimeZone());
        entry.Set("DeviceFormFactor", EnumName(_deviceInfo->FormFactor()));
        entry.Set("DeviceManufacturer", _deviceInfo->Manufacturer());
        entry.Set("DeviceModel", _deviceInfo->DeviceModel());
        entry.Set("DeviceClientId", _deviceInfo->ClientId().ToString());
        entry.Set("DevicePlatform", EnumName(_deviceInfo->Platform()));
    }
    if (exception) {
        // Walks the inner exceptions from the outside in. An A that wraps a B that wraps a C gives
        // the type "A-B-C", while message and trace come from C, the root cause.
        std::vector<std::string> types;
        ExceptionFacts innermost = Inspect(exception);
        types.push_back(innermost.TypeName);
        while (innermost.Inner) {
            innermost = Inspect(innermost.Inner);
            types.push_back(innermost.TypeName);
        }
        entry.Set("exceptionType", Join(types, "-"));
        entry.Set("exceptionMessage", innermost.Message);
        // Clamped while still signed, because a negative length cast straight to size_t would
        // become huge and lift the limit. So -5 gives 0 and an empty trace, 1000 cuts a trace of
        // 1500 characters to its first 1000, and a shorter trace is kept whole.
        const std::size_t length = static_cast<std::size_t>(std::max(0, config.DebugLogStackTraceMaxLength));
        // The text "null" marks an exception without a trace, as distinct from one cut to nothing
        // by a length of 0.
        entry.Set("stackTrace", innermost.Trace.empty() ? std::string("null") : innermost.Trace.substr(0, length));
    }
    return entry;
}

} // namespace Corvane::Metrics::UserAcquisition

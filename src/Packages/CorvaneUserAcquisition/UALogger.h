#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Packages/CorvaneUserAcquisition/UARemoteConfigProvider.h"
#include "Runtime/IDisposable.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Metrics::UserAcquisition {

/// The attributes that the package's experiment requests carry: the system's and the app's versions.
Services::StringMap ClientAttributes(const Core::DeviceInfoBase& deviceInfo, std::string appVersion);

/// The package's log. Nothing is written on the device: a line goes to the maker's remote log only when the
/// experiment switches remote debug logging on for the device and the line is at or above the level it names;
/// every other line is dropped. The first logger made serves the static entry points until it is disposed.
class UALogger final : public IDisposable
{
public:
    static constexpr std::string_view LogSource = "Corvane.Metrics.UserAcquisition.UALogger";
    static constexpr std::string_view TimePattern = "yyyy-MM-dd HH:mm:ss.fffffffzzz";

    UALogger(std::shared_ptr<UARemoteConfigProvider> provider, std::shared_ptr<Services::LogServiceBase> logService,
             std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string gameBundleVersion);

    /// The logger in use; none before the first one or after it was disposed.
    static std::shared_ptr<UALogger> Instance();

    /// Each names the calling class (its full name) and operation.
    static void Trace(std::string_view typeName, std::string_view memberName, std::string message);
    static void Debug(std::string_view typeName, std::string_view memberName, std::string message);
    static void Info(std::string_view typeName, std::string_view memberName, std::string message);
    static void Warn(std::string_view typeName, std::string_view memberName, std::string message,
                     std::exception_ptr exception = nullptr);
    static void Error(std::string_view typeName, std::string_view memberName, std::string message,
                      std::exception_ptr exception = nullptr);

    /// Starts the write and returns at once; a line that is not sent is dropped without a word.
    void WriteLog(LogLevel level, std::string message, std::exception_ptr exception,
                  std::optional<std::string> typeName, std::optional<std::string> callerMemberName);

    /// The entry for one line, as the remote log receives it.
    Core::VariantMap BuildEntry(LogLevel level, const std::string& message, std::exception_ptr exception,
                                const std::optional<std::string>& typeName,
                                const std::optional<std::string>& callerMemberName, DateTime occurredAt,
                                const UARemoteConfig& config) const;

    bool IsDisposed() const { return _disposed; }
    void Dispose() override;

private:
    static Task<> Write(std::shared_ptr<UALogger> self, LogLevel level, std::string message,
                        std::exception_ptr exception, std::optional<std::string> typeName,
                        std::optional<std::string> callerMemberName);
    static void Forward(LogLevel level, std::string_view typeName, std::string_view memberName, std::string message,
                        std::exception_ptr exception);

    std::shared_ptr<UARemoteConfigProvider> _provider;
    std::shared_ptr<Services::LogServiceBase> _logService;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::string _gameBundleVersion;
    bool _disposed = false;
};

} // namespace Corvane::Metrics::UserAcquisition

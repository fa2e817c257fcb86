#pragma once

#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Packages/KvrRemoteLogger/RemoteLoggerConfig.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Common/ServicesSettings.h"
#include "Packages/CorvaneServices/Log/LogServiceAppender.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include <mutex>

namespace Kvr::RemoteLogging {

/// Completes each event into a remote log entry (caller, app version, device facts, exception chain, level, time
/// and this run's session id) and sends it: through the log service when it may wait for a session or the client
/// is signed in, otherwise at once as a request of its own.
class RemoteLogger final : public IRemoteLogger
{
public:
    static constexpr std::size_t StackTraceMaxLength = 1000;

    /// One id per run of the program: 32 lower-case hexadecimal digits.
    static const std::string& Session();

    /// `logServiceAppender` may be null; when given, the kit's own entries that it forwards carry the session id.
    RemoteLogger(std::shared_ptr<Corvane::Services::LogServiceBase> logService,
                 std::shared_ptr<Corvane::Services::ServiceClientBase> serviceClient,
                 std::shared_ptr<Corvane::Services::ServicesSettings> settings,
                 const std::shared_ptr<Corvane::Services::LogServiceAppender>& logServiceAppender,
                 std::shared_ptr<Corvane::Core::DeviceInfoBase> deviceInfo, std::string version,
                 std::string buildNumber);

    std::shared_ptr<RemoteLoggerConfig> LoggerConfig() const override;
    void SetLoggerConfig(std::shared_ptr<RemoteLoggerConfig> config) override;

    void Log(RemoteLogLevel level, RemoteLogEvent event) override;

private:
    bool Admits(RemoteLogLevel level, const std::string& context) const;
    Corvane::Core::VariantMap CreateEntry(RemoteLogLevel level, RemoteLogEvent& event) const;
    void AddDeviceFacts(Corvane::Core::VariantMap& entry) const;

    std::shared_ptr<Corvane::Services::LogServiceBase> _logService;
    std::shared_ptr<Corvane::Services::ServiceClientBase> _serviceClient;
    std::shared_ptr<Corvane::Services::ServicesSettings> _settings;
    std::shared_ptr<Corvane::Core::DeviceInfoBase> _deviceInfo;
    std::string _version;
    std::string _buildNumber;
    mutable std::mutex _configMutex;
    std::shared_ptr<RemoteLoggerConfig> _loggerConfig;
};

} // namespace Kvr::RemoteLogging

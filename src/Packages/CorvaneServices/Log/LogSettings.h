#pragma once

#include "Packages/CorvaneCore/Batching/BatcherSettings.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Logging/LogLevel.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services {

/// The batcher settings of the log package's entries and metrics.
struct BatchLogSettings : Core::BatcherSettings
{
    BatchLogSettings() : BatcherSettings(10000, 16, 2000, 5.0f, 3, false, -1) {}
};
struct PerformanceBatchLogSettings : Core::BatcherSettings
{
    PerformanceBatchLogSettings() : BatcherSettings(10000, 16, 2000, 5.0f, 3, false, -1) {}
};

/// The log package's settings: whether and for which records the kit's logger feeds the remote log. Read-only once
/// built; the storage path and the batcher settings are kept for whoever reads them, the package itself does not.
class LogSettings
{
public:
    class Builder
    {
    public:
        /// The defaults, with the device's data folder as storage path.
        explicit Builder(const std::shared_ptr<Core::DeviceInfoBase>& deviceInfo);
        explicit Builder(const LogSettings& settings);
        std::shared_ptr<LogSettings> Build() const;

        bool SplunkLoggingEnabled = true;
        std::optional<std::string> SplunkLoggingMatchPattern = ".*";
        Core::VLogger::LogLevel SplunkLoggingLevel = Core::VLogger::LogLevel::Error;
        int SplunkLoggingSampleRate = 1;
        std::string StoragePath;
        std::shared_ptr<Core::BatcherSettings> LogBatcherSettings = std::make_shared<BatchLogSettings>();
        std::shared_ptr<Core::BatcherSettings> PerformanceBatcherSettings =
            std::make_shared<PerformanceBatchLogSettings>();
    };

    bool SplunkLoggingEnabled() const { return _values.SplunkLoggingEnabled; }
    const std::optional<std::string>& SplunkLoggingMatchPattern() const { return _values.SplunkLoggingMatchPattern; }
    Core::VLogger::LogLevel SplunkLoggingLevel() const { return _values.SplunkLoggingLevel; }
    int SplunkLoggingSampleRate() const { return _values.SplunkLoggingSampleRate; }
    const std::string& StoragePath() const { return _values.StoragePath; }
    const std::shared_ptr<Core::BatcherSettings>& LogBatcherSettings() const { return _values.LogBatcherSettings; }
    const std::shared_ptr<Core::BatcherSettings>& PerformanceBatcherSettings() const
    {
        return _values.PerformanceBatcherSettings;
    }

private:
    explicit LogSettings(Builder values) : _values(std::move(values)) {}

    Builder _values;
};

} // namespace Corvane::Services

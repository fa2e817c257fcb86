#pragma once

#include "Packages/CorvaneCore/Batching/BatcherSettings.h"
#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"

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

/// The log package's settings: whether and for which records the kit's logger feeds the remote log.
struct LogSettings
{
    bool SplunkLoggingEnabled = true;
    std::optional<std::string> SplunkLoggingMatchPattern = ".*";
    Core::VLogger::LogLevel SplunkLoggingLevel = Core::VLogger::LogLevel::Error;
    int SplunkLoggingSampleRate = 1;
};

/// Registers the remote log: the batched log service over the direct sender, with the two file storages in which
/// entries wait ("logCalls" and "queuedCalls" under the app's data folder).
class VskDependencyServicesLog
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, Core::VskDependencyCoreUtil,
                                     VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Vsk.Services.Log";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Services

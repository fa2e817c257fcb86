#pragma once

#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

#include <memory>

namespace Platform {
class ICrashReporter;
}

namespace Quadrel::Core {

/// What the crash reporter is started with, besides the build's key and versions.
struct CrashReportSettings
{
    /// Kept for the settings' full set; the reporter here is not given these two and reports and watches for hangs
    /// by itself.
    static constexpr bool AutoNotify = true;
    static constexpr bool AutoDetectAnrs = true;
    static constexpr bool AutoCaptureSessions = true;
    static constexpr TimeSpan UniqueLogsTimePeriod = TimeSpan::FromSeconds(5);
    static constexpr const char* ReleaseStage = "production";
    static constexpr int MaximumBreadcrumbs = 100;
    static constexpr bool IsDebugBuild() { return false; }
};

/// The crash reports over the host's crash-reporting SDK, which it starts.
class SdkCrashReportService final : public ICrashReportService
{
public:
    /// `apiKey` is the build's setting; `version` and `buildNumber` the build's own.
    SdkCrashReportService(std::shared_ptr<Platform::ICrashReporter> reporter, std::string apiKey, std::string version,
                          std::string buildNumber);

    void SetUser(const std::string& userId) override;
    /// The version was given when the reporter started.
    void SetAppVersion(const std::string&) override {}
    void Log(Kvr::Logging::LogLevel level, const std::string& message) override;
    void LogException(std::exception_ptr exception) override;
    /// Makes every line of the game's log a breadcrumb of the next report, for as long as this service lives; the
    /// log does not keep it alive.
    void FollowLog();

private:
    std::shared_ptr<Platform::ICrashReporter> _reporter;
    Runtime::Subscription _logLines;
};

} // namespace Quadrel::Core

/*
 * Starts the crash reporter on construction, then forwards the user, log lines and handled
 * exceptions to it. Once `FollowLog` is called, lines published by the logger also arrive through
 * `Log`, the same path as direct calls.
 */
#include "Core/Service/CrashReport/SdkCrashReportService.h"

#include "Core/Logging/Logger.h"
#include "Platform/Sdks/ICrashReporter.h"
#include "Runtime/Exception.h"

namespace Quadrel::Core {

SdkCrashReportService::SdkCrashReportService(std::shared_ptr<Platform::ICrashReporter> reporter, std::string apiKey,
                                             std::string version, std::string buildNumber) :
    _reporter(std::move(reporter))
{
    // The other methods use the reporter unchecked, so a null one is refused here, before anything
    // is started.
    if (!_reporter)
        throw ArgumentException("The crash reports need a crash reporter");
    _reporter->Start({.ApiKey = std::move(apiKey),
                      .AppVersion = std::move(version),
                      .BundleVersion = std::move(buildNumber),
                      .ReleaseStage = CrashReportSettings::ReleaseStage,
                      .AutoCaptureSessions = CrashReportSettings::AutoCaptureSessions,
                      .UniqueLogsTimePeriod = CrashReportSettings::UniqueLogsTimePeriod,
                      .MaximumBreadcrumbs = CrashReportSettings::MaximumBreadcrumbs});
}

void SdkCrashReportService::SetUser(const std::string& userId)
{
    _reporter->SetUser(userId);
}

void SdkCrashReportService::Log(Kvr::Logging::LogLevel level, const std::string& message)
{
    using Kvr::Logging::LogLevel;
    // Only Error and Warn have a type of their own, and any other level falls through to Log: a
    // Warn line, for instance, leaves a State breadcrumb.
    const Platform::BreadcrumbType type = level == LogLevel::Error  ? Platform::BreadcrumbType::Error
                                          : level == LogLevel::Warn ? Platform::BreadcrumbType::State
                                                                    : Platform::BreadcrumbType::Log;
    _reporter->LeaveBreadcrumb({"Logger", {{"Message", message}}, type});
}

void SdkCrashReportService::FollowLog()
{
    _logLines = Logger::Subscribe(
        Runtime::Weak(this, [this](Kvr::Logging::LogLevel level, const std::string& line) { Log(level, line); }));
}

void SdkCrashReportService::LogException(std::exception_ptr exception)
{
    // An empty pointer, such as `std::current_exception()` gives outside a handler, is dropped and
    // not reported.
    if (exception)
        _reporter->Notify(std::move(exception));
}

} // namespace Quadrel::Core

#pragma once

#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <exception>
#include <map>
#include <string>

namespace Platform {

struct CrashReporterConfiguration
{
    std::string ApiKey{};
    std::string AppVersion{};
    std::string BundleVersion{};
    std::string ReleaseStage{};
    bool AutoCaptureSessions = true;
    /// Identical reports within this time count once.
    TimeSpan UniqueLogsTimePeriod{};
    int MaximumBreadcrumbs = 100;
};

enum class BreadcrumbType { Log, State, Error };

struct Breadcrumb
{
    std::string Name{};
    std::map<std::string, std::string> Metadata{};
    BreadcrumbType Type = BreadcrumbType::Log;
};

/// The crash-reporting SDK. Once started, it also reports by itself every exception that reaches the console.
/// Thread-safe.
class ICrashReporter : public virtual Object
{
public:
    virtual void Start(CrashReporterConfiguration configuration) = 0;
    virtual void SetUser(std::string id) = 0;
    /// The latest breadcrumbs travel with each report.
    virtual void LeaveBreadcrumb(Breadcrumb breadcrumb) = 0;
    /// Reports an exception that the game has handled.
    virtual void Notify(std::exception_ptr exception) = 0;
};

} // namespace Platform

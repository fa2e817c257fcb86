/*
 * Sets up crash reporting if the host offers a crash reporter; if not, it returns early and adds
 * no ICrashReportService, so code that looks the service up has to allow for its absence.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/BuildInfo.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/CrashReport/SdkCrashReportService.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Sdks/ICrashReporter.h"

namespace Quadrel::Core::Registrations {

void RegisterCrashReports(Locator& common)
{
    const auto reporter = Platform::Find<Platform::ICrashReporter>();
    if (!reporter)
        return;
    const auto reports =
        New<SdkCrashReportService>(reporter, Platform::Get<Platform::Settings>().GetString("CrashReporterApiKey"),
                                   BuildInfo::Version(), std::to_string(BuildInfo::BuildNumber()));
    // The version is set before the service starts to follow the log, and the service is
    // registered last, once it is set up.
    reports->SetAppVersion(BuildInfo::Version());
    reports->FollowLog();
    common.Add<ICrashReportService>(reports);
}

} // namespace Quadrel::Core::Registrations

#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Logging/Logger.h"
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
    reports->SetAppVersion(BuildInfo::Version());
    // Every line of the game's log becomes a breadcrumb of the next report; the log does not keep the service alive.
    Logger::Subscribe(
        [weak = std::weak_ptr<SdkCrashReportService>(reports)](Kvr::Logging::LogLevel level, const std::string& line) {
            if (const auto alive = weak.lock())
                alive->Log(level, line);
        });
    common.Add<ICrashReportService>(reports);
}

} // namespace Quadrel::Core::Registrations

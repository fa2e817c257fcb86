/*
 * Times initialisation with a stopwatch shared for the run of the app and reports the elapsed time
 * through a reporter passed in at the end. The start must come before the stop, or nothing is
 * reported.
 */
#include "Packages/CorvaneAds/Consent/ConsentManagementReporter.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/DateTime.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

std::string UserInteractionName(UserInteraction interaction)
{
    switch (interaction) {
    case UserInteraction::AcceptAll: return "AcceptAll";
    case UserInteraction::DenyAll: return "DenyAll";
    case UserInteraction::Granular: return "Granular";
    case UserInteraction::NoInteraction: return "NoInteraction";
    }
    // Reached only by a value outside the listed cases, which gets an empty name.
    return {};
}

namespace {

struct ReporterState
{
    std::string UsercentricsSdkVersion;
    std::optional<Runtime::Stopwatch> Watch;
};

} // namespace

std::string& ConsentManagementReporter::UsercentricsSdkVersion()
{
    return Runtime::RunScoped<ReporterState>().UsercentricsSdkVersion;
}

// Returns a reference, so assigning to Watch() replaces the shared stopwatch itself.
std::optional<Runtime::Stopwatch>& ConsentManagementReporter::Watch()
{
    return Runtime::RunScoped<ReporterState>().Watch;
}

void ConsentManagementReporter::StartInitializationTimer()
{
    Watch() = Runtime::Stopwatch::StartNew();
}

void ConsentManagementReporter::StopInitializationTimerAndReport(ConsentManagementReporter* reporter, bool cmpEnabled,
                                                                 bool shouldCollectConsent)
{
    if (!Watch())
        return;
    Watch()->Stop();
    // The watch has been stopped even when nothing is reported, and the reporter may be null.
    if (cmpEnabled && reporter != nullptr)
        reporter->ReportUsercentricsInitialized(Watch()->Elapsed(), shouldCollectConsent);
}

} // namespace Corvane::Ads

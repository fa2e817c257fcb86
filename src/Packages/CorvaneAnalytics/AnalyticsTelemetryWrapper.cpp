/*
 * Checks the telemetry pointer at construction and gives plain tasks a success result, so that the
 * header's template can measure them.
 */
#include "Packages/CorvaneAnalytics/AnalyticsTelemetryWrapper.h"

#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"

namespace Corvane::Metrics::Analytics {

AnalyticsTelemetryWrapper::AnalyticsTelemetryWrapper(AnalyticsTelemetry* telemetry, std::string telemetryUserData) :
    _telemetry(telemetry), _userData(std::move(telemetryUserData))
{
    Holds(telemetry != nullptr, "analyticsTelemetry");
}

Task<Core::Result<>> AnalyticsTelemetryWrapper::WrapWithTelemetry(std::string_view methodId, const Task<>& task) const
{
    // EndTracedCall asks a completed task for Result().IsSuccessful(), which a plain task cannot
    // answer.
    return WrapWithTelemetry(methodId, task.Then([] { return Core::Result<>::Success(); }));
}

} // namespace Corvane::Metrics::Analytics

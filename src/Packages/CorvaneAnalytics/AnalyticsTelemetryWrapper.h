#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsTelemetry.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Task.h"

#include <string>
#include <string_view>

namespace Corvane::Metrics::Analytics {

/// Measures any task-returning call the way the telemetry measures the log service's calls: a code flow and a
/// recorded event named by the call, ended when its task ends. While the telemetry is not active the tasks pass
/// through untouched.
class AnalyticsTelemetryWrapper
{
public:
    /// A call that ends after the telemetry is gone is not measured.
    AnalyticsTelemetryWrapper(AnalyticsTelemetry* telemetry, std::string telemetryUserData);

    /// The wrapped task's outcome, once its measurement is ended.
    template <class Outcome> Task<Outcome> WrapWithTelemetry(std::string_view methodId, Task<Outcome> task) const
    {
        if (!_telemetry || !_telemetry->IsActive())
            return task;
        AnalyticsTelemetry::Id flow = 0, event = 0;
        _telemetry->BeginCodeFlow(methodId, _userData, flow);
        _telemetry->BeginRecordedEvent(methodId, _userData, event);
        return task.Callback(
            [telemetry = _telemetry, lifetime = _telemetry->Watch(), flow, event](const Task<Outcome>& done) {
                if (const auto alive = lifetime.lock(); alive && telemetry->IsActive())
                    telemetry->EndTracedCall(flow, event, done);
                return done;
            });
    }

    /// A plain task counts as a success when it completes; its fault or cancellation is passed on.
    Task<Core::Result<>> WrapWithTelemetry(std::string_view methodId, const Task<>& task) const;

private:
    AnalyticsTelemetry* _telemetry;
    std::string _userData;
};

} // namespace Corvane::Metrics::Analytics

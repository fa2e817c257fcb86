#pragma once

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include <functional>
#include <memory>

// The analytics package never calls the remote log service itself: it fills metric builders and hands them to a
// facade, which makes named performance metrics of them.

namespace Corvane::Metrics::Analytics::Adapters {

using EntryModifier = std::function<void(Services::IPerformanceMetric&)>;

using BeginLogEvent = Event<const Services::LogEventArgs<Core::Result<>>&>;

using BeginLogBatchEvent = Event<const Services::LogEventArgs<Services::LogBatchResult>&>;

/// Where the package sends its metrics. `BeginLog` and `BeginLogBatch` pass on the log service's own notices of
/// each call, so that the telemetry can trace them.
class LogServiceBase : public virtual Object
{
public:
    BeginLogEvent BeginLog;
    BeginLogBatchEvent BeginLogBatch;

    /// Stops passing on the log service's notices.
    virtual void ClearTelemetryEvents() {}
    virtual void AddEntryModifier(EntryModifier modifier) = 0;
    virtual void LogPerformance(const LogPerformanceBuilder& builder) = 0;
    virtual void LogLoadTime(const LogLoadTimeBuilder& builder) = 0;
    virtual void LogCrash(const LogCrashBuilder& builder) = 0;
    virtual void LogMetric(std::shared_ptr<Services::IPerformanceMetric> metric) = 0;
    /// Metrics logged between these two go out in one call.
    virtual void StartBatch() = 0;
    virtual void EndBatch() = 0;
};

} // namespace Corvane::Metrics::Analytics::Adapters

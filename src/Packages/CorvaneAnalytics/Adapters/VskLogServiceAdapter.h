#pragma once

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <vector>

namespace Corvane::Metrics::Analytics::Adapters {

/// The facade over the kit's remote log service. A batch holds at most `batchLimit` metrics; past that its oldest
/// are dropped. The log service's outcomes are observed and dropped.
class VskLogServiceAdapter final : public LogServiceBase
{
public:
    static constexpr int DefaultBatchLimit = 500;

    VskLogServiceAdapter(std::shared_ptr<Services::LogServiceBase> logService, int batchLimit);
    ~VskLogServiceAdapter() override;

    void ClearTelemetryEvents() override;
    void AddEntryModifier(EntryModifier modifier) override;
    void LogPerformance(const LogPerformanceBuilder& builder) override;
    void LogLoadTime(const LogLoadTimeBuilder& builder) override;
    void LogCrash(const LogCrashBuilder& builder) override;
    void LogMetric(std::shared_ptr<Services::IPerformanceMetric> metric) override;
    void StartBatch() override;
    void EndBatch() override;

private:
    void Modify(Services::IPerformanceMetric& metric) const;

    std::shared_ptr<Services::LogServiceBase> _logService;
    bool _batchMode = false;
    std::vector<std::shared_ptr<Services::IPerformanceMetric>> _performanceMetricsList;
    std::size_t _batchLimit;
    std::vector<EntryModifier> _entryModifiers;
    /// The log service's begin events, passed on until the telemetry is cleared.
    Subscriptions _telemetry;
};

} // namespace Corvane::Metrics::Analytics::Adapters

#include "Packages/CorvaneAnalytics/Adapters/VskLogServiceAdapter.h"

#include "Packages/CorvaneAnalytics/Adapters/AnalyticsMetric.h"
#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

namespace Corvane::Metrics::Analytics::Adapters {

VskLogServiceAdapter::VskLogServiceAdapter(std::shared_ptr<Services::LogServiceBase> logService, int batchLimit) :
    _logService(std::move(logService)), _batchLimit(static_cast<std::size_t>(std::max(batchLimit, 1)))
{
    if (!_logService)
        return;
    _telemetry.Add(_logService->BeginLog, this, [this](const Services::LogEventArgs<Core::Result<>>& args) {
        if (BeginLog.HasListeners())
            BeginLog.Raise(args);
    });
    _telemetry.Add(_logService->BeginLogBatch, this,
                   [this](const Services::LogEventArgs<Services::LogBatchResult>& args) {
                       if (BeginLogBatch.HasListeners())
                           BeginLogBatch.Raise(args);
                   });
}

VskLogServiceAdapter::~VskLogServiceAdapter()
{
    ClearTelemetryEvents();
}

void VskLogServiceAdapter::ClearTelemetryEvents()
{
    _telemetry.Clear();
}

void VskLogServiceAdapter::AddEntryModifier(EntryModifier modifier)
{
    if (modifier)
        _entryModifiers.push_back(std::move(modifier));
}

void VskLogServiceAdapter::LogPerformance(const LogPerformanceBuilder& builder)
{
    LogMetric(AnalyticsMetric::Of(builder));
}

void VskLogServiceAdapter::LogLoadTime(const LogLoadTimeBuilder& builder)
{
    LogMetric(AnalyticsMetric::Of(builder));
}

void VskLogServiceAdapter::LogCrash(const LogCrashBuilder& builder)
{
    LogMetric(AnalyticsMetric::Of(builder));
}

void VskLogServiceAdapter::Modify(Services::IPerformanceMetric& metric) const
{
    for (const auto& modifier : _entryModifiers)
        modifier(metric);
}

void VskLogServiceAdapter::LogMetric(std::shared_ptr<Services::IPerformanceMetric> metric)
{
    if (!metric)
        return;
    if (_batchMode) {
        if (_performanceMetricsList.size() >= _batchLimit)
            _performanceMetricsList.erase(_performanceMetricsList.begin());
        _performanceMetricsList.push_back(std::move(metric));
        return;
    }
    Modify(*metric);
    if (_logService)
        // The log service reports its own failures; nothing here waits for them.
        static_cast<void>(_logService->LogPerformance(std::shared_ptr<const Services::IPerformanceMetric>(metric)));
}

void VskLogServiceAdapter::StartBatch()
{
    if (Holds(!_batchMode, "mBatchMode"))
        _batchMode = true;
}

void VskLogServiceAdapter::EndBatch()
{
    if (!Holds(_batchMode, "mBatchMode"))
        return;
    if (!_performanceMetricsList.empty()) {
        Services::MetricList metrics;
        metrics.reserve(_performanceMetricsList.size());
        for (const auto& metric : _performanceMetricsList) {
            Modify(*metric);
            metrics.push_back(metric);
        }
        _performanceMetricsList.clear();
        if (_logService)
            static_cast<void>(_logService->LogPerformance(std::move(metrics)));
    }
    _batchMode = false;
}

} // namespace Corvane::Metrics::Analytics::Adapters

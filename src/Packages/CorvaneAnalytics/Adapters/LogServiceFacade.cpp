#include "Packages/CorvaneAnalytics/Adapters/LogServiceFacade.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"

namespace Corvane::Metrics::Analytics::Adapters {

void AnalyticsMetric::AddCommon(std::string_view name, const LogBuilderBase& builder)
{
    const bool category = Holds(!builder.Category.empty(), "string.IsNullOrEmpty(builder.Category)");
    const bool phase = Holds(!builder.GamePhase.empty(), "string.IsNullOrEmpty(builder.GamePhase)");
    const bool version = Holds(!builder.AppVersion.empty(), "string.IsNullOrEmpty(builder.AppVersion)");
    const bool memory = Holds(builder.MemoryUsageMB >= 0, "builder.MemoryUsageMB >= 0");
    if (!category || !phase || !version || !memory)
        return;
    _name = name;
    _json.Set("category", builder.Category);
    _json.Set("gamePhase", builder.GamePhase);
    _json.Set("appVersion", builder.AppVersion);
    _json.Set("memUsageMB", builder.MemoryUsageMB);
    _json.Set("sessionId", builder.SessionId);
    if (!builder.DeviceModel.empty())
        _json.Set("deviceModel", builder.DeviceModel);
    if (builder.ClientId)
        _json.Set("clientId", static_cast<std::int64_t>(builder.ClientId->Value()));
    if (builder.DeviceMemoryMB)
        _json.Set("deviceMemoryMB", *builder.DeviceMemoryMB);
    if (!builder.CarrierName.empty())
        _json.Set("carrierName", builder.CarrierName);
}

std::shared_ptr<AnalyticsMetric> AnalyticsMetric::Of(const LogPerformanceBuilder& builder)
{
    auto metric = New<AnalyticsMetric>();
    metric->AddCommon(PerformanceName, builder);
    const bool frameTime = Holds(builder.FrameTime >= 0, "builder.FrameTime >= 0");
    const bool samples = Holds(builder.NumberOfSamples > 0, "builder.NumberOfSamples > 0");
    if (frameTime && samples) {
        metric->_json.Set("frameTime", builder.FrameTime);
        metric->_json.Set("numberOfSamples", static_cast<std::int64_t>(builder.NumberOfSamples));
    }
    return metric;
}

std::shared_ptr<AnalyticsMetric> AnalyticsMetric::Of(const LogLoadTimeBuilder& builder)
{
    auto metric = New<AnalyticsMetric>();
    metric->AddCommon(LoadTimeName, builder);
    if (Holds(builder.LoadTime >= 0, "builder.LoadTime >= 0"))
        metric->_json.Set("loadTime", builder.LoadTime);
    return metric;
}

std::shared_ptr<AnalyticsMetric> AnalyticsMetric::Of(const LogCrashBuilder& builder)
{
    auto metric = New<AnalyticsMetric>();
    metric->AddCommon(CrashName, builder);
    if (Holds(!builder.CrashInfo.empty(), "string.IsNullOrEmpty(builder.CrashInfo)")) {
        metric->_json.Set("crashInfo", builder.CrashInfo);
        metric->_json.Set("sessionDuration", builder.SessionDuration);
    }
    return metric;
}

VskLogServiceAdapter::VskLogServiceAdapter(std::shared_ptr<Services::LogServiceBase> logService, int batchLimit) :
    _logService(std::move(logService)), _batchLimit(static_cast<std::size_t>(std::max(batchLimit, 1)))
{
    if (!_logService)
        return;
    _beginLog = _logService->BeginLog.Add(this, [this](const Services::LogEventArgs<Core::Result<>>& args) {
        if (BeginLog.HasListeners())
            BeginLog.Raise(args);
    });
    _beginLogBatch =
        _logService->BeginLogBatch.Add(this, [this](const Services::LogEventArgs<Services::LogBatchResult>& args) {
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
    if (!_logService)
        return;
    _logService->BeginLog.Remove(std::exchange(_beginLog, SubscriptionId::None));
    _logService->BeginLogBatch.Remove(std::exchange(_beginLogBatch, SubscriptionId::None));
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

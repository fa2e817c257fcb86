/*
 * Builds metrics from log builders. Each Of overload creates a metric, lets AddCommon check and
 * write the shared keys, then checks and writes its own. The two stages are independent, so a
 * failure in one does not hold back the other, and a metric is returned either way.
 */
#include "Packages/CorvaneAnalytics/Adapters/AnalyticsMetric.h"

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"

namespace Corvane::Metrics::Analytics::Adapters {

void AnalyticsMetric::AddCommon(std::string_view name, const LogBuilderBase& builder)
{
    // Each check is evaluated before the combined test; joining the calls with && would stop at
    // the first failure and leave the later ones unchecked.
    const bool category = Holds(!builder.Category.empty(), "string.IsNullOrEmpty(builder.Category)");
    const bool phase = Holds(!builder.GamePhase.empty(), "string.IsNullOrEmpty(builder.GamePhase)");
    const bool version = Holds(!builder.AppVersion.empty(), "string.IsNullOrEmpty(builder.AppVersion)");
    const bool memory = Holds(builder.MemoryUsageMB >= 0, "builder.MemoryUsageMB >= 0");
    if (!category || !phase || !version || !memory)
        return;
    // The name is set only after the checks pass. A performance builder with no category but 50
    // valid samples gives a metric with an empty name and just its two own keys.
    _name = name;
    _json.Set("category", builder.Category);
    _json.Set("gamePhase", builder.GamePhase);
    _json.Set("appVersion", builder.AppVersion);
    _json.Set("memUsageMB", builder.MemoryUsageMB);
    _json.Set("sessionId", builder.SessionId);
    // From here on, absent values leave their key out, whereas sessionId above is written even
    // when empty.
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
    // The two values are written together or not at all. A frame time of 0 is accepted, but 0
    // samples are not.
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
    // The session duration depends on the crash text: without that text, neither key is written.
    if (Holds(!builder.CrashInfo.empty(), "string.IsNullOrEmpty(builder.CrashInfo)")) {
        metric->_json.Set("crashInfo", builder.CrashInfo);
        metric->_json.Set("sessionDuration", builder.SessionDuration);
    }
    return metric;
}

} // namespace Corvane::Metrics::Analytics::Adapters

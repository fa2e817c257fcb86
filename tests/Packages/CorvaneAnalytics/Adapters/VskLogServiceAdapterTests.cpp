/*
 * Checks the path from a filled builder through the adapter to the remote log. A recording log
 * service stands at the far end and keeps single metrics apart from batches, so a test can see
 * when and how each metric was sent. A second test looks at the metric alone and compares the JSON
 * it produces.
 */
#include "Packages/CorvaneAnalytics/Adapters/AnalyticsMetric.h"

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/Adapters/VskLogServiceAdapter.h"
#include "Packages/CorvaneCore/Json/Json.h"

#include <gtest/gtest.h>

using namespace Corvane;
using namespace Corvane::Metrics::Analytics::Adapters;

namespace {

/// Records what reaches the remote log.
class RecordingLogService final : public Services::LogServiceBase
{
public:
    Task<Core::Result<>> Log(std::string, Core::VariantMap) override
    {
        return Task<Core::Result<>>::FromResult(Core::Result<>::Success());
    }
    Task<Services::LogBatchResult> Log(std::vector<Services::LogEntry>, std::optional<Core::VariantMap>) override
    {
        return Task<Services::LogBatchResult>::FromResult(Services::LogBatchResult(std::vector<Core::Result<>>{}));
    }
    Task<Core::Result<>> LogPerformance(std::shared_ptr<const Services::IPerformanceMetric> metric) override
    {
        Single.push_back(metric);
        return Task<Core::Result<>>::FromResult(Core::Result<>::Success());
    }
    Task<Services::LogBatchResult> LogPerformance(Services::MetricList metrics) override
    {
        Batches.push_back(std::move(metrics));
        return Task<Services::LogBatchResult>::FromResult(Services::LogBatchResult(std::vector<Core::Result<>>{}));
    }

    // Metrics sent one by one; a metric held back by an open batch must not show up here.
    Services::MetricList Single;
    std::vector<Services::MetricList> Batches;

protected:
    void Dispose(bool) override {}
};

// The metrics built here differ only in frame time, so that value tells which of them survived a
// batch.
LogPerformanceBuilder Frames(double frameTime)
{
    LogPerformanceBuilder builder;
    builder.Category = "fps_p50";
    builder.GamePhase = "InMainMenu";
    builder.AppVersion = "1.2.3";
    builder.MemoryUsageMB = 100;
    builder.SessionId = "s";
    builder.FrameTime = frameTime;
    builder.NumberOfSamples = 10;
    return builder;
}

TEST(LogServiceAdapterTest, ABatchKeepsItsNewestMetricsWithinTheLimit)
{
    const auto log = New<RecordingLogService>();
    VskLogServiceAdapter adapter(log, 500);
    int modified = 0;
    adapter.AddEntryModifier([&](Services::IPerformanceMetric&) { ++modified; });

    adapter.StartBatch();
    adapter.EndBatch();
    EXPECT_TRUE(log->Batches.empty()) << "an empty batch sends nothing";

    adapter.StartBatch();
    // One metric more than the limit of 500, with frame times 0 to 500. The oldest, 0, has to give
    // way, so the batch that arrives starts at 1.
    for (int i = 0; i < 501; ++i)
        adapter.LogPerformance(Frames(i));
    EXPECT_TRUE(log->Single.empty());
    adapter.EndBatch();
    ASSERT_EQ(log->Batches.size(), 1U);
    ASSERT_EQ(log->Batches[0].size(), 500U);
    EXPECT_EQ(Core::Json::Serialize(*log->Batches[0].front()->ToJson().Find("frameTime")), "1");
    // 501 metrics were logged but the modifier ran 500 times: it was applied to the metrics that
    // were sent and not to the dropped one.
    EXPECT_EQ(modified, 500);

    adapter.LogPerformance(Frames(7));
    EXPECT_EQ(log->Single.size(), 1U) << "outside a batch each metric goes at once";
}

TEST(LogServiceAdapterTest, AMetricCarriesTheKeysItsBuilderGave)
{
    const auto metric = AnalyticsMetric::Of(Frames(16));
    EXPECT_EQ(metric->Metric(), "analytics_performance");
    // The comparison is on text, so the order of the keys counts as well as their values.
    EXPECT_EQ(Core::Json::Serialize(metric->ToJson()),
              R"({"category":"fps_p50","gamePhase":"InMainMenu","appVersion":"1.2.3","memUsageMB":100,)"
              R"("sessionId":"s","frameTime":16,"numberOfSamples":10})");

    // Category is deliberately left unset; the other fields are filled to show which of them still
    // get through.
    LogCrashBuilder crash;
    crash.GamePhase = "InGame";
    crash.AppVersion = "1.2.3";
    crash.CrashInfo = "boom";
    crash.DeviceModel = "Pixel";
    const auto refused = AnalyticsMetric::Of(crash);
    EXPECT_EQ(refused->Metric(), "") << "no category: no name and no common keys";
    // The phase, version and device model set above are absent, while the crash's own keys stay,
    // with sessionDuration at 0 because nothing set it.
    EXPECT_EQ(Core::Json::Serialize(refused->ToJson()), R"({"crashInfo":"boom","sessionDuration":0})");
}

} // namespace

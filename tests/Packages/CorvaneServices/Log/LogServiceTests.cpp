#include "Packages/CorvaneServices/Log/EncoderHttpUtility.h"
#include "Packages/CorvaneServices/Log/LogService.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Packages/CorvaneServices/Log/PerformanceMetric.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

using namespace Corvane::Services;
using Corvane::Core::Json;
using Corvane::Core::VariantMap;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Records what the service asks of its queue storage.
class RecordingStorage final : public IBatchedJobStorage<LogEntry>
{
public:
    bool IsDisposed() const override { return false; }
    void Init() override {}
    void Store(LogEntry job) override { Stored.push_back(job.SerializeData()); }
    int BeginBatch() override
    {
        Calls.push_back("begin");
        return 3;
    }
    void EndBatch(int batchId) override { Calls.push_back("end " + std::to_string(batchId)); }
    void Dispose() override {}

    std::vector<std::string> Stored;
    std::vector<std::string> Calls;
};

class LogServiceTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    std::shared_ptr<RecordingStorage> _storage = New<RecordingStorage>();
    std::shared_ptr<LogService> _log = New<LogService>(
        _client, _client->Settings(), New<Corvane::Core::DeviceInfoDefault>(), New<EncoderHttpUtility>(), _storage);
};

TEST_F(LogServiceTest, HoldsCallsWithinItsLimitsUntilTheClientIsSignedIn)
{
    EXPECT_THAT(_log->Log("", VariantMap{{"a", 1}}).Result().ErrorInfo()->Message(), HasSubstr("IsNullOrEmpty(level)"));
    EXPECT_THAT(_log->Log("info", VariantMap{}).Result().ErrorInfo()->Message(), HasSubstr("entry.Count > 0"));
    for (int i = 0; i < 250; ++i)
        ASSERT_TRUE(_log->Log("info", VariantMap{{"i", i}}).Result().IsSuccessful());
    const auto seven = std::vector<LogEntry>(7, LogEntry("warn", VariantMap{{"w", 1}}));
    EXPECT_EQ(_log->Log(seven, std::nullopt).Result().ErrorInfo()->Message(), "Too many log entries are queued");
    EXPECT_TRUE(_log->Log(std::vector<LogEntry>(6, LogEntry("warn", VariantMap{{"w", 1}})), std::nullopt)
                    .Result()
                    .IsSuccessful());
    EXPECT_EQ(_log->Log("info", VariantMap{{"x", 1}}).Result().ErrorInfo()->Message(),
              "Too many log entries are queued");
    EXPECT_EQ(_storage->Stored.size(), 256U);
    EXPECT_TRUE(_web->Requests.empty());

    // A session without a token is no sign-in: the queue waits for the next readiness.
    _client->SetSession(New<ServiceSession>("", Vyid(3), Corvane::Core::Snid::Pellacor, Snuid("3"), std::nullopt));
    _client->Ready().Raise();
    EXPECT_TRUE(_web->Requests.empty());
    SignIn();
    ASSERT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/log/v1/app/app-7/levels");
    EXPECT_EQ(LastBody().Find("data")->AsList()->size(), 256U);
}

TEST_F(LogServiceTest, AQueuedSendThatFailsKeepsItsEntriesBackedUp)
{
    std::vector<bool> outcomes;
    _log->QueuedLogResultsReceived.AddForEventLifetime(
        [&](const QueuedLogResultEventArgs& e) { outcomes.push_back(e.Result.PeekSuccessful()); });
    static_cast<void>(_log->Log("info", VariantMap{{"a", 1}}));
    SignIn();
    _web->Last().Reply(500, "oops");
    EXPECT_THAT(_storage->Calls, ElementsAre("begin", "end 3"));
    EXPECT_THAT(_storage->Stored, ElementsAre(R"({"a":1},info)", R"({"a":1},info)"));
    EXPECT_THAT(outcomes, ElementsAre(false));

    static_cast<void>(_log->Log("info", VariantMap{{"b", 2}}));
    EXPECT_EQ(_web->Last().Url(), "https://api.example/log/v1/app/app-7/level/info");
}

TEST_F(LogServiceTest, SendsBatchesAndReadsEachEntrysOutcome)
{
    SignIn();
    EXPECT_TRUE(_log->Log(std::vector<LogEntry>{}, VariantMap{{"m", 1}}).Result().EntryResults()->empty());
    EXPECT_TRUE(_web->Requests.empty());

    auto sent = _log->Log({LogEntry("warn", VariantMap{{"level", "x"}, {"k", 1}})}, VariantMap{});
    EXPECT_EQ(Json::Serialize(LastBody()), R"({"data":[{"level":"warn","k":1}]})");
    _web->Last().Reply(200, R"({"data":[{"status_code":0},{"status_code":3,"error_data":{"category":"x","code":7}},)"
                            R"({"status_code":3,"error_data":"bad"},{"status_code":3}]})");
    const auto& results = *sent.Result().EntryResults();
    ASSERT_EQ(results.size(), 4U);
    EXPECT_TRUE(results[0].PeekSuccessful());
    EXPECT_EQ(results[1].ErrorInfo()->Message(),
              "Error: [ Category = x, Code = 7, Details = <none>, Message = <none> ]");
    EXPECT_EQ(results[2].ErrorInfo()->Message(), "bad");
    EXPECT_EQ(results[3].ErrorInfo()->Message(), "");
}

TEST_F(LogServiceTest, SendsMetricsUnderTheSessionsNetwork)
{
    _log->SetQueuesDisabled(true);
    auto metric = std::make_shared<PerformanceMetric>(PerformanceMetricKind::LoginFunnelView);
    metric->Set("viewName", "login");
    static_cast<void>(_log->LogPerformance(metric));
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/perf/sn/0/client/3/metric/login_funnel_view"));
    SignIn();
    static_cast<void>(_log->LogPerformance(MetricList{metric}));
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/perf/sn/48/client/3/metrics"));
    EXPECT_EQ(Json::Serialize(LastBody()),
              R"({"data":[{"category":null,"loginType":null,"context":null,"funnelStep":null,"viewName":"login",)"
              R"("metric":"login_funnel_view"}]})");
    _log->Dispose();
    EXPECT_TRUE(_log->IsDisposed());
    EXPECT_THAT(_log->Log("info", VariantMap{{"a", 1}}).Result().ErrorInfo()->Message(), HasSubstr("disposed"));
}

TEST(LogEntryTest, AStoredTextThatIsNoObjectBecomesAnErrorEntry)
{
    const LogEntry entry = LogEntry::FromStored("[1,2]", "warn");
    EXPECT_EQ(entry.Level(), "error");
    EXPECT_EQ(Json::Serialize(entry.Entry()), R"({"DeserializationError":"source = [1,2]; level = warn"})");
    EXPECT_EQ(LogEntry::FromStored(R"({"a":"b,c"})", "info").SerializeData(), R"({"a":"b,c"},info)");
    EXPECT_EQ(EncoderHttpUtility().Encode("a b/ç-_.!*()"), "a+b%2f%c3%a7-_.!*()");
}

TEST(PerformanceMetricTest, BodiesFollowTheirFamilysKeys)
{
    PerformanceMetric level(PerformanceMetricKind::Level);
    level.Set("levelId", "7");
    const VariantMap body = level.ToJson();
    ASSERT_EQ(body.size(), 16U);
    EXPECT_EQ(body.begin()->first, "buildId");
    EXPECT_EQ(*body.Find("levelId")->AsString(), "7");
    EXPECT_TRUE(body.Find("sequence")->IsNull());
    EXPECT_FALSE(level.Set("viewName", "x"));
    EXPECT_EQ(PerformanceMetric(PerformanceMetricKind::LoadToInteractive).ToJson().size(), 18U);
    EXPECT_EQ(PerformanceMetric(PerformanceMetricKind::LoginFunnel).ToJson().size(), 5U);
    EXPECT_EQ(PerformanceMetric(PerformanceMetricKind::StutterLast60Seconds).Metric(), "stutter_last_60_seconds");
}

} // namespace

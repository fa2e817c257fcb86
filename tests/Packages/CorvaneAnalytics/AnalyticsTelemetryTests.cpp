/*
 * Tests the measuring of events and code flows: bucketing, limits, pauses, flows that never end,
 * and the two ways the statistics leave. Measurements gather in tables and go out during a later
 * call, once 60 seconds have passed on the clock. Without a log service they become track counts;
 * with one they become performance metrics. The last test puts the wrapper on top, which times a
 * task and derives the outcome from how it ends.
 */
#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"

#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsTelemetry.h"
#include "Packages/CorvaneAnalytics/AnalyticsTelemetryWrapper.h"
#include "tests/Packages/CorvaneAnalytics/AnalyticsFixture.h"

#include <algorithm>
#include <stdexcept>

using namespace Corvane::Metrics::Analytics;

namespace {

class AnalyticsTelemetryTest : public Corvane::Testing::AnalyticsFixture
{
protected:
    AnalyticsTelemetryTest()
    {
        // Telemetry refuses to measure until the shared state says the app has started, so this is
        // set before a test uses it.
        _state->HasStarted = true;
        _state->SessionId = "session-1";
    }

    // Durations are read from _elapsed through the lambda, while the fixture's clock decides when
    // a send is due. Moving one does not move the other, so tests can control the two separately.
    std::unique_ptr<AnalyticsTelemetry> Make(TelemetrySettings settings = {})
    {
        auto telemetry =
            std::make_unique<AnalyticsTelemetry>(settings, _state, MakeDirect(), [this] { return _elapsed; });
        telemetry->BeginProcessing();
        return telemetry;
    }

    /// The counts of `counter` sent so far, by their kingdom and class.
    std::vector<std::string> Counts(std::string_view counter)
    {
        std::vector<std::string> counts;
        for (const auto& body : Sent("track/logCount"))
            if (Text(body, "counter") == "\"" + std::string(counter) + "\"")
                counts.push_back(Text(body, "kingdom") + " " + Text(body, "class") + " " + Text(body, "value"));
        return counts;
    }

    std::shared_ptr<AnalyticsState> _state = std::make_shared<AnalyticsState>();
    // Starts above zero and moves only when a test adds to it.
    TimeSpan _elapsed = TimeSpan::FromSeconds(100);
};

TEST_F(AnalyticsTelemetryTest, DurationsFallInLogarithmicBuckets)
{
    const auto telemetry = Make();
    EXPECT_EQ(telemetry->BucketCount(), 28);
    // The expected buckets fit a growth of 1.5 per bucket, rounded down: 1000 ms is about 1.5 to
    // the power 17.04, so bucket 17. Anything up to 1 ms falls in bucket 0, and 27 is the last of
    // the 28.
    const std::vector<std::pair<double, int>> cases{{0.4, 0},  {1, 0},     {1.5, 1},     {10, 5},
                                                    {100, 11}, {1000, 17}, {10'000, 22}, {90'000, 27}};
    for (const auto& [milliseconds, bucket] : cases)
        EXPECT_EQ(telemetry->BucketOf(milliseconds), bucket) << milliseconds << " ms";
}

TEST_F(AnalyticsTelemetryTest, TimeInTheBackgroundDoesNotCountAndTheStatisticsGoOutOnTime)
{
    const auto telemetry = Make();
    AnalyticsTelemetry::Id id = 0;
    ASSERT_TRUE(telemetry->BeginRecordedEvent("load", "", id));
    _elapsed = _elapsed + TimeSpan::FromMilliseconds(100);
    telemetry->OnAppPaused();
    // These 30 seconds lie between pause and resume and are taken off: 100 ms before and 50 ms
    // after make the 150 ms reported.
    _elapsed = _elapsed + TimeSpan::FromSeconds(30);
    telemetry->OnAppResumed();
    _elapsed = _elapsed + TimeSpan::FromMilliseconds(50);
    // Makes the statistics due, so ending the event both records it and sends the table.
    _clock->Advance(TimeSpan::FromSeconds(60));
    ASSERT_TRUE(telemetry->EndRecordedEvent(id));
    EXPECT_FALSE(telemetry->EndRecordedEvent(id)) << "an id ends once";

    const auto counts = Counts("event");
    // One event key yields six counts, the average first and p100 last; with a single measurement
    // both are 150.
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts[0], R"("load" "average" 150)");
    EXPECT_EQ(counts[5], R"("load" "p100" 150)");
}

TEST_F(AnalyticsTelemetryTest, AFullKeyTableRefusesOnlyNewKeysAndStillSends)
{
    const auto telemetry = Make(TelemetrySettings{.TelemetryRecordEventLimit = 2});
    EXPECT_TRUE(telemetry->OnRecordedEvent("a", "", TimeSpan::FromMilliseconds(10)));
    EXPECT_TRUE(telemetry->OnRecordedEvent("b", "", TimeSpan::FromMilliseconds(10)));
    // The table already holds its two keys, so "c" is not recorded.
    telemetry->OnRecordedEvent("c", "", TimeSpan::FromMilliseconds(10));
    _clock->Advance(TimeSpan::FromSeconds(60));
    // A refused key's measurement still lets the due send go out, and known keys are still measured.
    telemetry->OnRecordedEvent("c", "", TimeSpan::FromMilliseconds(10));
    std::vector<std::string> kingdoms;
    // The first three characters are the one-letter key with its quotes.
    for (const auto& count : Counts("event"))
        kingdoms.push_back(count.substr(0, 3));
    // Six statistics for "a" followed by six for "b", and none for the refused "c".
    std::vector<std::string> expected(6, R"("a")");
    expected.resize(12, R"("b")");
    EXPECT_EQ(kingdoms, expected);

    const auto flows = Make(TelemetrySettings{.TelemetryCodeFlowLimit = 2});
    // "z" comes when the table is full, yet beginning and ending it still succeed; only its count
    // is lost. The second "x" adds to a known key, which gives 2.
    for (const std::string name : {"x", "y", "z", "x"}) {
        AnalyticsTelemetry::Id id = 0;
        ASSERT_TRUE(flows->BeginCodeFlow(name, "", id));
        ASSERT_TRUE(flows->EndCodeFlowWithSuccess(id, ""));
    }
    _clock->Advance(TimeSpan::FromSeconds(60));
    AnalyticsTelemetry::Id late = 0;
    // This "z" is refused as well, because the table is emptied only by the send that its end sets
    // off.
    flows->BeginCodeFlow("z", "", late);
    flows->EndCodeFlowWithSuccess(late, "");
    EXPECT_EQ(Counts("code_flow"), (std::vector<std::string>{R"("x" "Success" 2)", R"("y" "Success" 1)"}));

    // The send emptied the table, so a new key fits again.
    _clock->Advance(TimeSpan::FromSeconds(120));
    flows->BeginCodeFlow("z", "", late);
    flows->EndCodeFlowWithSuccess(late, "");
    // The value is 1, so the refused "z" flows from before were not carried over.
    EXPECT_EQ(Counts("code_flow").back(), R"("z" "Success" 1)");
}

TEST_F(AnalyticsTelemetryTest, AFlowThatNeverEndsIsCountedMissing)
{
    const auto telemetry = Make();
    AnalyticsTelemetry::Id id = 0;
    ASSERT_TRUE(telemetry->BeginCodeFlow("purchase", "", id));
    // The refused ending leaves the flow open, which is why it can still be counted as missing
    // below.
    EXPECT_FALSE(telemetry->EndCodeFlowWithFailure(id, "")) << "a failure needs its error";
    // Both times move: the flow has to become too old, and the send has to fall due.
    _elapsed = _elapsed + TimeSpan::FromMinutes(5);
    _clock->Advance(TimeSpan::FromMinutes(5));
    telemetry->OnHeartBeat();
    // Once counted missing, the flow is gone; a late success is refused and does not add a second
    // outcome.
    EXPECT_FALSE(telemetry->EndCodeFlowWithSuccess(id, "late"));
    EXPECT_EQ(Counts("code_flow"), (std::vector<std::string>{R"("purchase" "Missing" 1)"}));
}

/// Keeps "category gamePhase frameTime" of every metric it is given.
class RecordingFacade final : public Adapters::LogServiceBase
{
public:
    void AddEntryModifier(Adapters::EntryModifier) override {}
    void LogPerformance(const Adapters::LogPerformanceBuilder& builder) override
    {
        // std::to_string prints six decimals, hence 10.000000 in the expected texts.
        Metrics.push_back(builder.Category + " " + builder.GamePhase + " " + std::to_string(builder.FrameTime));
    }
    void LogLoadTime(const Adapters::LogLoadTimeBuilder&) override {}
    void LogCrash(const Adapters::LogCrashBuilder&) override {}
    void LogMetric(std::shared_ptr<Corvane::Services::IPerformanceMetric>) override {}
    void StartBatch() override {}
    void EndBatch() override {}

    std::vector<std::string> Metrics;
};

TEST_F(AnalyticsTelemetryTest, WithALogServiceTheStatisticsKeepThePhaseTheyWereMeasuredIn)
{
    const auto telemetry = Make();
    const auto facade = New<RecordingFacade>();
    // The callback fills in the phase it is handed and does not read the current state, so a
    // metric sent later still carries the phase of its measurement.
    telemetry->UseLogService(
        facade,
        [](Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view userData) {
            builder.GamePhase = GamePhaseLabel(phase, userData);
        },
        false);
    _state->Phase = GamePhase::InMainMenu;
    AnalyticsTelemetry::Id flow = 0;
    ASSERT_TRUE(telemetry->BeginCodeFlow("login", "sso", flow));
    telemetry->OnRecordedEvent("load", "", TimeSpan::FromMilliseconds(10));

    // The phase changes while "login" is still open and "load" is still unsent; neither may take
    // on the new one.
    _state->Phase = GamePhase::InDialog;
    _state->UserData = "shop";
    _clock->Advance(TimeSpan::FromSeconds(60));
    telemetry->OnRecordedEvent("open", "", TimeSpan::FromMilliseconds(10));
    ASSERT_TRUE(telemetry->EndCodeFlowWithFailure(flow, "timeout"));

    // Six statistics each for "load" and "open", and one metric for the finished flow.
    ASSERT_EQ(facade->Metrics.size(), 13U);
    EXPECT_EQ(facade->Metrics[0], "event_load_average InMainMenu 10.000000");
    EXPECT_EQ(facade->Metrics[6], "event_open_average InDialog-shop 10.000000");
    // The flow keeps the phase and user data it began with, although it ended in the dialog.
    EXPECT_EQ(facade->Metrics[12], "codeFlow_login_Failure_timeout InMainMenu-sso 1.000000");
    EXPECT_TRUE(Counts("event").empty()) << "no track counts beside the metrics";
}

TEST_F(AnalyticsTelemetryTest, NothingIsMeasuredBeforeTheStart)
{
    _state->HasStarted = false;
    const auto telemetry = Make();
    // Starts at 7 so that the refused call can be seen to reset it to 0.
    AnalyticsTelemetry::Id id = 7;
    EXPECT_FALSE(telemetry->BeginRecordedEvent("load", "", id));
    EXPECT_EQ(id, 0u);
    EXPECT_FALSE(telemetry->BeginCodeFlow("load", "", id));
    EXPECT_FALSE(telemetry->OnRecordedEvent("load", "", TimeSpan::FromSeconds(1)));
}

TEST_F(AnalyticsTelemetryTest, AWrappedCallIsMeasuredByHowItsTaskEndsAndKeepsItsOutcome)
{
    using Corvane::Core::Result;
    const auto telemetry = Make();
    // The wrapper gets a bare pointer; the telemetry is declared first, so it outlives the
    // wrapper.
    const AnalyticsTelemetryWrapper wrapper(telemetry.get(), "shop");
    const TaskCompletionSource<Result<>> succeeding, refused;
    const TaskCompletionSource<> plain, faulting;
    // All four tasks are wrapped while still pending, so each outcome is measured when its source
    // completes.
    const auto succeeded = wrapper.WrapWithTelemetry("buy", succeeding.GetTask());
    const auto failed = wrapper.WrapWithTelemetry("buy", refused.GetTask());
    const auto loaded = wrapper.WrapWithTelemetry("load", plain.GetTask());
    const auto faulted = wrapper.WrapWithTelemetry("load", faulting.GetTask());
    succeeding.SetResult(Result<>::Success());
    refused.SetResult(Result<>::Error({}, "declined"));
    plain.SetResult();
    // Advancing before the last ending lets the first three outcomes gather, so a single send
    // carries all four.
    _clock->Advance(TimeSpan::FromSeconds(60));
    faulting.SetException(std::runtime_error("gone"));

    EXPECT_TRUE(succeeded.Result().IsSuccessful());
    EXPECT_FALSE(failed.Result().IsSuccessful());
    EXPECT_TRUE(loaded.Result().IsSuccessful()) << "a plain task that completes is a success";
    EXPECT_TRUE(faulted.IsFaulted()) << "and its fault is passed on";
    auto counts = Counts("code_flow");
    // Sorted because the order of the keys in the send is not what is tested.
    std::ranges::sort(counts);
    // A failed result puts its error and message into the class, with the error empty here. A
    // fault is recorded just as TaskFaulted, without the exception's text.
    EXPECT_EQ(counts, (std::vector<std::string>{R"("buy" "Failure_Error=, Message=declined." 1)",
                                                R"("buy" "Success_success" 1)", R"("load" "Failure_TaskFaulted" 1)",
                                                R"("load" "Success_success" 1)"}));

    // Switches the same telemetry off again; the wrapper then returns the very task it was given
    // instead of a new one.
    _state->HasStarted = false;
    const TaskCompletionSource<Result<>> untouched;
    EXPECT_EQ(wrapper.WrapWithTelemetry("buy", untouched.GetTask()), untouched.GetTask())
        << "an inactive telemetry hands the task back as it is";
}

} // namespace

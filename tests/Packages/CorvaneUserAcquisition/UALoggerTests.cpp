/*
 * Checks the user-acquisition logger and two parts of the conversion-value code. The static log
 * calls go through one shared logger, which filters by a level from remote configuration and hands
 * entries to the log service only as the loop is stepped. The remaining tests parse conversion
 * settings from an experiment result and check the range and callback rules of the conversion
 * bridge.
 */
#include "Packages/CorvaneUserAcquisition/SKAdConversionValueAdapter.h"

#include "Packages/CorvaneUserAcquisition/SKAdConversionValueAdapterBase.h"
#include "Packages/CorvaneUserAcquisition/SkadIOS.h"
#include "tests/Packages/CorvaneUserAcquisition/UserAcquisitionFixture.h"

namespace UserAcquisitionTesting {
namespace {

using testing::ElementsAre;

class UALoggerTest : public UserAcquisitionTest
{
protected:
    // Writes one line per level in rising order, then steps the loop, since nothing has reached
    // the log service when the calls return.
    void WriteOneOfEach()
    {
        UALogger::Trace("T", "M", "trace line");
        UALogger::Debug("T", "M", "debug line");
        UALogger::Info("T", "M", "info line");
        UALogger::Warn("T", "M", "warn line");
        UALogger::Error("T", "M", "error line");
        Step(3);
    }
};

TEST_F(UALoggerTest, SendsOnlyLinesAtOrAboveTheRemoteLevel)
{
    // Level names are matched without regard to case, and a number works too: "1" admits debug and
    // everything above it. A missing or unknown level sends nothing at all.
    const std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> cases = {
        {std::nullopt, {}},
        {"warn", {"warn line", "error line"}},
        {"WARN", {"warn line", "error line"}},
        {"1", {"debug line", "info line", "warn line", "error line"}},
        {"loud", {}},
    };
    for (const auto& [level, expected] : cases) {
        // The log and the experiment answers must be replaced before MakeLogger, or the new logger
        // would work with those of the previous case.
        RestartLoop();
        Log = New<FakeLogService>();
        Dravex = New<FakeDravex>();
        const auto logger = MakeLogger(level);
        WriteOneOfEach();
        EXPECT_EQ(Log->Messages(), expected) << level.value_or("none");
    }
}

TEST_F(UALoggerTest, AnEntryNamesItsSourceAndTheInnermostCauseWithACutTrace)
{
    // The trace limit arrives as text from the same experiment as the level.
    Dravex->Answer(std::string(UARemoteConfigProvider::ExperimentName),
                   Services::StringMap{{"debug_log_level", "error"}, {"debug_log_max_stacktrace_length", "50"}});
    const auto logger =
        New<UALogger>(New<UARemoteConfigProvider>(Dravex, Services::DravexEnvironment::Production, Device, "310"), Log,
                      Device, "310");
    // Builds a chain of three: an argument error caused by an invalid operation, caused in turn by
    // an I/O error.
    std::exception_ptr chain;
    try {
        try {
            try {
                throw IoException("disk gone");
            } catch (...) {
                throw InvalidOperationException("cannot store", std::current_exception());
            }
        } catch (...) {
            throw ArgumentException("bad call", std::current_exception());
        }
    } catch (...) {
        chain = std::current_exception();
    }
    UALogger::Error("Corvane.Metrics.UserAcquisition.UATracker", "Start", "it failed", chain);
    Step(3);
    ASSERT_EQ(Log->Entries.size(), 1u);
    const auto& [level, entry] = Log->Entries[0];
    EXPECT_EQ(level, "Error");
    // logSource is the logger itself, while logName is the source passed to the call.
    EXPECT_EQ(*entry.Find("logSource")->AsString(), "Corvane.Metrics.UserAcquisition.UALogger");
    EXPECT_EQ(*entry.Find("logName")->AsString(), "Corvane.Metrics.UserAcquisition.UATracker");
    EXPECT_EQ(*entry.Find("logLevel")->AsString(), "error");
    EXPECT_EQ(*entry.Find("GameVersion")->AsString(), "310");
    // The types of the whole chain are joined with dashes, so three exceptions give two dashes.
    EXPECT_EQ(std::ranges::count(*entry.Find("exceptionType")->AsString(), '-'), 2);
    // Only the message of the innermost cause is kept, not "bad call" or "cannot store".
    EXPECT_EQ(*entry.Find("exceptionMessage")->AsString(), "disk gone");
    EXPECT_LE(entry.Find("stackTrace")->AsString()->size(), 50u);
    EXPECT_TRUE(entry.Contains("DeviceModel"));
}

TEST_F(UALoggerTest, TheFirstLoggerStaysInUseUntilItIsDisposed)
{
    const auto first = MakeLogger("trace");
    // Made while the first is in use, so it doesn't become the shared instance, and disposing it
    // changes nothing.
    const auto second = MakeLogger(std::nullopt);
    EXPECT_EQ(UALogger::Instance(), first);
    second->Dispose();
    EXPECT_EQ(UALogger::Instance(), first);
    first->Dispose();
    EXPECT_EQ(UALogger::Instance(), nullptr);
    // With no shared logger the call does nothing; it neither fails nor saves the line for later.
    UALogger::Info("T", "M", "dropped");
    Step(3);
    EXPECT_TRUE(Log->Entries.empty());
}

TEST_F(UALoggerTest, TheConversionConfigurationCountsItsParsedVariables)
{
    // A complete set. The parsed flag is true only if every variable could be read, so a newly
    // added variable has to be listed here too.
    Services::StringMap all{{"use_corvane_cv", "false"},
                            {"max_cv_update_time_sec", "100"},
                            {"cv_poll_interval_sec", "30"},
                            {"reserved_error_value", "63"},
                            {"cv2_poll_dravex_interval_sec", "60"},
                            {"cv3_poll_dravex_interval_sec", "60"},
                            {"skan_window1_end_time_sec", "1"},
                            {"skan_window2_end_time_sec", "2"},
                            {"skan_window3_end_time_sec", "3"},
                            {"reserved_error_value_coarse_grained", "2"},
                            {"window1_default_fine_cv", "5"},
                            {"window1_default_coarse_cv", "3"},
                            {"window2_default_coarse_cv", "2"},
                            {"window3_default_coarse_cv", "1"}};
    // Wraps the variables as the result of the configuration experiment. They are taken by value,
    // so moving them leaves the caller's map usable for the second round.
    const auto outcome = [](Services::StringMap variables) {
        Services::AssignmentsResult::Map entries;
        const std::string name(SKAdConversionValueAdapter::ConfigurationExperiment);
        entries.emplace(name, Services::DravexAssignmentResult(name, "v", std::move(variables), std::nullopt));
        return std::optional(Services::AssignmentsResult(std::move(entries)));
    };
    const ConversionConfiguration parsed = SKAdConversionValueAdapter::DravexResultToConfiguration(outcome(all));
    EXPECT_TRUE(parsed.RemoteConfigParsed);
    EXPECT_FALSE(parsed.UseCorvaneCv);
    EXPECT_EQ(parsed.MaxCvUpdateTimeSec, TimeSpan::FromSeconds(100));
    EXPECT_EQ(parsed.Window3DefaultCoarseGrainedValue, 1);

    // Spoils a single number and leaves the rest as they were.
    all.Set("reserved_error_value", "sixty");
    const ConversionConfiguration partly = SKAdConversionValueAdapter::DravexResultToConfiguration(outcome(all));
    // One unreadable value clears the flag and leaves its own field at 0, but the others are still
    // filled in, so check the flag before relying on the fields.
    EXPECT_FALSE(partly.RemoteConfigParsed);
    EXPECT_EQ(partly.ReservedErrorValue, 0);
    EXPECT_EQ(partly.CvPollIntervalSec, TimeSpan::FromSeconds(30));
}

TEST_F(UALoggerTest, TheConversionBridgeRefusesValuesOutOfRangeAndAnswersAtOnce)
{
    std::vector<int> answers;
    // The values just outside the accepted range of 0 to 63. Both are refused without calling the
    // handler, so a caller can't count on an answer.
    for (int fine : {64, -1})
        SkadIOS::SkadUpdateConversionValue(fine, SkadCoarseConversionValue::Low, false,
                                           [&](int code, std::optional<std::string>) { answers.push_back(code); });
    EXPECT_TRUE(answers.empty());
    SkadIOS::SkadUpdateConversionValue(63, SkadCoarseConversionValue::High, true,
                                       [&](int code, std::optional<std::string>) { answers.push_back(code); });
    // The handler ran before the call returned, with code 0, and no handler is left pending.
    EXPECT_THAT(answers, ElementsAre(0));
    EXPECT_EQ(SkadIOS::PendingHandlers(), 0u);
    // A number without a matching coarse value becomes Null.
    EXPECT_EQ(SkadIOS::ConvertCoarseIntValueToEnum(7), SkadCoarseConversionValue::Null);
}

} // namespace
} // namespace UserAcquisitionTesting

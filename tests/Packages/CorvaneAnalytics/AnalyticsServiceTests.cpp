/*
 * Follows a session through start, pause, resume, kill and shutdown, and checks what is counted
 * and what is left in the preferences. A kill is played by rebuilding the service on the same
 * preferences, so the next start has to work from the stored session alone. Time moves only when a
 * test advances the clock, which makes the reported seconds exact. Session counts are compared as
 * "kingdom phylum value" texts in the order they were sent.
 */
#include "tests/Packages/CorvaneAnalytics/AnalyticsServiceFixture.h"

using namespace Corvane::Metrics::Analytics;

namespace {

class AnalyticsSessionTest : public Corvane::Testing::AnalyticsServiceFixture
{};

TEST_F(AnalyticsSessionTest, AKilledAppClosesOrContinuesItsStoredSessionAtTheNextStart)
{
    struct Case
    {
        double MinutesAway;
        std::vector<std::string> Sessions;
        bool SameId;
    };
    // After 20 minutes the stored session is closed with 65 seconds, the 5 before the pause plus
    // the 60 up to the last heartbeat; the time away is not included. After 5 minutes the session
    // simply goes on, so nothing is counted.
    const std::vector<Case> cases{
        {20, {"ended background 65", "started cold_start 1"}, false},
        {5, {}, true},
    };
    for (const auto& [minutesAway, sessions, sameId] : cases) {
        // Wipes the session stored by the previous case, which the first start would otherwise
        // close or continue.
        _preferences->DeleteAll();
        Restart();
        ASSERT_TRUE(_service->OnAppStarted());
        const auto first = _service->SessionId();
        AdvanceSeconds(5);
        ASSERT_TRUE(_service->OnAppPaused());
        AdvanceSeconds(60);
        // Stores the end of the session at 65 seconds; a killed process gets no later chance to do
        // so.
        _service->OnHeartBeat();

        _clock->Advance(TimeSpan::FromMinutes(minutesAway));
        // Also forgets the earlier requests, so the counts below come from the new service only.
        Restart();
        ASSERT_TRUE(_service->OnAppStarted());
        EXPECT_EQ(Counts("session"), sessions) << minutesAway << " minutes";
        EXPECT_EQ(_service->SessionId() == first, sameId) << minutesAway << " minutes";
    }
}

TEST_F(AnalyticsSessionTest, AStoredSessionWithoutAStartIsNotClosedButANewOneBegins)
{
    // An end one hour old and an id, but no start time: there is no duration to report, so no
    // "ended" count is sent.
    _preferences->SetLong(_service->KeyOf("previous_end_utc_timestamp"),
                          Service::ToTimestamp(DateTime::UtcNow()) - 3600);
    _preferences->SetString(_service->KeyOf("previous_session_id"), "old");
    ASSERT_TRUE(_service->OnAppStarted());
    EXPECT_EQ(Counts("session"), std::vector<std::string>{"started cold_start 1"});
    EXPECT_NE(_service->SessionId(), "old");
}

TEST_F(AnalyticsSessionTest, AResumeAfterTheInactivitySpanBeginsAWarmSession)
{
    ASSERT_TRUE(_service->OnAppStarted());
    const auto first = _service->SessionId();
    Forget();
    ASSERT_TRUE(_service->OnAppPaused());
    EXPECT_FALSE(_service->OnAppPaused()) << "already in the background";
    _clock->Advance(TimeSpan::FromMinutes(5));
    // Five minutes away is short enough to keep the session; the 300 is the time spent in the
    // background.
    ASSERT_TRUE(_service->OnAppResumed());
    EXPECT_EQ(_service->SessionId(), first);
    EXPECT_EQ(Counts("session"),
              (std::vector<std::string>{"backgrounded background 0", "foregrounded warm_start 300"}));

    Forget();
    ASSERT_TRUE(_service->OnAppPaused());
    _clock->Advance(TimeSpan::FromMinutes(15));
    ASSERT_TRUE(_service->OnAppResumed());
    EXPECT_NE(_service->SessionId(), first);
    // The old session ends at the second pause, 300 seconds after it began, so the 15 minutes away
    // are left out. The return is reported first, then the end of the old session, then the new
    // start.
    EXPECT_EQ(Counts("session"), (std::vector<std::string>{"backgrounded background 0", "foregrounded warm_start 900",
                                                           "ended background 300", "started warm_start 1"}));
}

TEST_F(AnalyticsSessionTest, TheLifeCycleIsCheckedAndAShutdownClosesTheSession)
{
    EXPECT_FALSE(_service->OnAppPaused()) << "not started";
    // The service starts through the lifecycle here, which is why the direct call after it is
    // refused as a second start.
    _lifecycle->Start();
    EXPECT_FALSE(_service->OnAppStarted()) << "twice";
    _clock->Advance(TimeSpan::FromSeconds(42));
    _lifecycle->Stop();
    EXPECT_EQ(Counts("session"), (std::vector<std::string>{"started cold_start 1", "ended cold_close 42"}));
    ASSERT_EQ(Sent("track/logSession").size(), 1U);
    EXPECT_EQ(Text(Sent("track/logSession")[0], "kingdom"), "\"online\"");
    EXPECT_EQ(_service->SessionId(), std::nullopt);
    // With the stored end cleared, the next start does not close this session a second time.
    EXPECT_EQ(StoredLong("previous_end_utc_timestamp"), "0") << "nothing left to close at the next start";

    _service->Dispose();
    EXPECT_FALSE(_service->OnAppStarted());
    EXPECT_EQ(_service->SessionId(), std::nullopt);
}

TEST_F(AnalyticsSessionTest, TheDatedRecordsOfTheSignInWaitAWeekOnceAcceptedAndAreRetriedOtherwise)
{
    // Each sign-in needs a fresh service, since one service accepts a user's authentication only
    // once. The restart also fails the requests still open.
    const auto signIn = [&] {
        Restart();
        EXPECT_TRUE(_service->OnAppStarted());
        EXPECT_TRUE(_service->OnUserAuthenticated(Corvane::Core::Snid::Pellacor));
        EXPECT_FALSE(_service->OnUserAuthenticated(Corvane::Core::Snid::Pellacor)) << "once per service";
    };
    signIn();
    EXPECT_EQ(Sent("track/logInstall").size(), 1U);
    EXPECT_EQ(Sent("track/logLanguage").size(), 1U);
    EXPECT_EQ(Sent("track/logDemographic").size(), 1U);
    EXPECT_EQ(Counts("notification").size(), 1U);
    EXPECT_EQ(Counts("sku").size(), 1U);
    EXPECT_EQ(Sent("track/logAssociate").size(), 3U) << "two device identifiers and the screen";
    // Only the language and the install are accepted.
    Accept("track/logLanguage");
    Accept("track/logInstall");

    // The requests not accepted above fail in the restart, so they are sent again after two days,
    // while the accepted install and language stay quiet.
    _clock->Advance(TimeSpan::FromDays(2));
    signIn();
    EXPECT_EQ(Sent("track/logInstall").size(), 0U);
    EXPECT_EQ(Sent("track/logLanguage").size(), 0U);
    EXPECT_EQ(Sent("track/logDemographic").size(), 1U);
    EXPECT_EQ(Counts("notification").size(), 1U);

    // Two days plus five make the full week since the language was accepted.
    _clock->Advance(TimeSpan::FromDays(5));
    signIn();
    EXPECT_EQ(Sent("track/logLanguage").size(), 1U) << "a week after the accepted one";
}

TEST_F(AnalyticsSessionTest, TheHeartBeatKeepsTheStoredEndAtMostAMinuteOld)
{
    ASSERT_TRUE(_service->OnAppStarted());
    const auto started = _preferences->GetLong(_service->KeyOf("previous_end_utc_timestamp"), 0);
    _clock->Advance(TimeSpan::FromSeconds(30));
    _service->OnHeartBeat();
    // At 30 seconds the stored end is less than a minute old and stays untouched; at 61 seconds
    // the next heartbeat moves it to the current time.
    EXPECT_EQ(_preferences->GetLong(_service->KeyOf("previous_end_utc_timestamp"), 0), started);
    _clock->Advance(TimeSpan::FromSeconds(31));
    _service->OnHeartBeat();
    EXPECT_EQ(_preferences->GetLong(_service->KeyOf("previous_end_utc_timestamp"), 0), started + 61);
}

} // namespace

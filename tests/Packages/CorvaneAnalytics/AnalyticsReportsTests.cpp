/*
 * Drives the reporting methods of a started analytics service and reads back the requests they
 * cause. Each report returns whether it was accepted, and an accepted one shows up as a body under
 * its tracking path. The tests cover refused arguments, the locale format, and how values and
 * taxonomy fields are derived. Durations come from moving the fixture's clock, so the expected
 * seconds are exact.
 */
#include "tests/Packages/CorvaneAnalytics/AnalyticsServiceFixture.h"

using namespace Corvane::Metrics::Analytics;

namespace {

class AnalyticsReportsTest : public Corvane::Testing::AnalyticsServiceFixture
{
protected:
    AnalyticsReportsTest()
    {
        // The start sends requests of its own. Forgetting them lets each test see only what it
        // causes itself.
        _service->OnAppStarted();
        Forget();
    }
};

TEST_F(AnalyticsReportsTest, RefusesReportsWhoseArgumentsDoNotHold)
{
    const TransactionInfo bought{.TransactionId = "t-1"};
    // The calls run while this list is being built, in the order written, so all the reports have
    // been made before the first result is checked.
    const std::vector<std::pair<std::string, bool>> cases{
        {"empty counter", _service->Count("", 1, {})},
        {"empty action", _service->OnGameAction("", 1, {})},
        {"empty level", _service->OnLevelUp("")},
        {"empty locale", _service->OnSetGameLanguage("")},
        {"stop while not interactive", _service->OnStopInteractive()},
        {"currency in lower case", _service->OnSuccessfulPurchase(bought, "usd", 1.99, "chips", 1000, 1.99)},
        {"no transaction id", _service->OnSuccessfulPurchase({}, "USD", 1.99, "chips", 1000, 1.99)},
        {"delivery in the past",
         _service->OnLocalNotificationScheduled("daily", "n1", DateTime::UtcNow() - TimeSpan::FromSeconds(1))},
        {"empty send key", _service->OnPushNotificationClicked("")},
        {"category with a backslash",
         _service->OnGameEconomyAction(
             {.Currency = "chips", .CategoryAndFeaturePath = "shop\\daily", .Amount = 5, .BalanceAfter = 10})},
    };
    for (const auto& [label, accepted] : cases)
        EXPECT_FALSE(accepted) << label;
    // Stepping first gives a request that goes out late the chance to show up before the list is
    // checked.
    Step();
    EXPECT_TRUE(_web->Requests.empty()) << "a refused report sends nothing";

    // The same purchase as in the refused cases, now with a transaction id and an upper-case
    // currency, so those two were what made the difference.
    EXPECT_TRUE(_service->OnSuccessfulPurchase(bought, "USD", 1.99, "chips", 1000.7, 1.99));
    const auto payments = Sent("track/logPayment");
    ASSERT_EQ(payments.size(), 1U);
    // Amounts are cut to whole numbers, not rounded: 1000.7 is sent as 1000, and 1.99 as 1 where
    // rounding would give 2.
    EXPECT_EQ(Text(payments[0], "amount1"), "1000");
    EXPECT_EQ(Text(payments[0], "amount2"), "1");
}

TEST(AnalyticsLocaleTest, AcceptsALanguageAndRegionWithAnOptionalVariant)
{
    // The language takes two or three letters and the region exactly two. A variant needs its own
    // hyphen and a length in between: 5 and 8 characters pass, 1 and 10 do not.
    const std::vector<std::pair<std::optional<std::string_view>, bool>> cases = {{"en-US", true},
                                                                                 {"fil-PH", true},
                                                                                 {"en-US-posix", true},
                                                                                 {"de-DE-1996abcd", true},
                                                                                 {std::nullopt, false},
                                                                                 {"", false},
                                                                                 {"en", false},
                                                                                 {"e-US", false},
                                                                                 {"engl-US", false},
                                                                                 {"en-USA", false},
                                                                                 {"en-US-x", false},
                                                                                 {"en-USxposix", false},
                                                                                 {"en-US-abcdefghij", false}};
    for (const auto& [locale, valid] : cases)
        EXPECT_EQ(AnalyticsService::IsValidLocale(locale), valid) << locale.value_or("(none)");
}

TEST_F(AnalyticsReportsTest, ACrashWithoutInformationIsReportedAsNone)
{
    std::vector<std::string> heard;
    _hooks->Crash.AddForEventLifetime([&](const CrashEventArgs& args) { heard.push_back(args.CrashInfo); });
    // The session began in the fixture's constructor, so these 12 seconds become the value of the
    // crash count.
    _clock->Advance(TimeSpan::FromSeconds(12));
    ASSERT_TRUE(_service->OnCrash(""));
    EXPECT_EQ(heard, std::vector<std::string>{"None"});
    const auto counts = Sent("track/logCount");
    ASSERT_EQ(counts.size(), 1U);
    EXPECT_EQ(Text(counts[0], "counter"), "\"crash\"");
    EXPECT_EQ(Text(counts[0], "value"), "12") << "seconds since the session began";
    EXPECT_EQ(Text(counts[0], "attribute"), "\"None\"");
}

TEST_F(AnalyticsReportsTest, CountsTakeTheirTaxonomyFromTheNonBlankParameters)
{
    // A blank parameter leaves its field out but keeps its position: "shop" is trimmed and stays
    // in the second field, phylum, instead of moving up to kingdom.
    ASSERT_TRUE(_service->Count("coins", 2, {"  ", " shop "}));
    ASSERT_TRUE(_service->OnLevelUp("seven"));
    ASSERT_TRUE(_service->OnGameAction("spin", 1, {"wheel"}));
    const auto counts = Sent("track/logCount");
    // Three reports but two counts, because the level-up goes to a path of its own.
    ASSERT_EQ(counts.size(), 2U);
    EXPECT_EQ(Text(counts[0], "kingdom"), "");
    EXPECT_EQ(Text(counts[0], "phylum"), "\"shop\"");
    EXPECT_EQ(Text(counts[0], "value"), "2");
    // A plain count carries the session id as its attribute, unlike the crash count, which carries
    // the crash text there.
    EXPECT_EQ(Text(counts[0], "attribute"), "\"" + _service->SessionId().value_or("") + "\"");
    // For a game action the action name takes the first field, which pushes its parameters one
    // place down.
    EXPECT_EQ(Text(counts[1], "kingdom"), "\"spin\"");
    EXPECT_EQ(Text(counts[1], "phylum"), "\"wheel\"");
    ASSERT_EQ(Sent("track/logLevel").size(), 1U);
    EXPECT_EQ(Text(Sent("track/logLevel")[0], "level"), "-1") << "a level that is no number";
}

TEST_F(AnalyticsReportsTest, TheLoadTimeBeforeInteractivityIsRoundedHalfToEven)
{
    ASSERT_TRUE(_service->OnStartInteractive("lobby"));
    EXPECT_EQ(Text(Sent("track/logCount").back(), "family"), "\"cold_boot\"");
    // Leaving interactivity starts the next measurement; without it the first start in the loop
    // would be refused.
    ASSERT_TRUE(_service->OnStopInteractive());
    // Both loads end in a half and go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    // Rounding halves up would give 3 for the first.
    const std::vector<std::tuple<double, std::string, std::string>> loads{{2.5, "2", "phase_transition"},
                                                                          {3.5, "4", "phase_transition"}};
    for (const auto& [seconds, sent, kind] : loads) {
        _clock->Advance(TimeSpan::FromSeconds(seconds));
        ASSERT_TRUE(_service->OnStartInteractive("lobby"));
        EXPECT_FALSE(_service->OnStartInteractive("again")) << "already interactive";
        // Requests pile up over the loop, so the newest count is the one to look at. The refused
        // second start must not have added another.
        const auto counts = Sent("track/logCount");
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(Text(counts.back(), "counter"), "\"performance\"");
        EXPECT_EQ(Text(counts.back(), "value"), sent) << seconds << " s";
        EXPECT_EQ(Text(counts.back(), "family"), "\"" + kind + "\"");
        EXPECT_EQ(Text(counts.back(), "attribute"), "\"lobby\"");
        // Ends this round and starts timing the next load.
        ASSERT_TRUE(_service->OnStopInteractive());
    }
}

} // namespace

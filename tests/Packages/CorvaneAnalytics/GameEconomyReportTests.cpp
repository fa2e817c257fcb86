/*
 * Checks how an economy action is turned into balances before and after, which actions are
 * refused, and what an accepted one sends. The table tests change one thing per row and trace its
 * label on failure. An accepted action goes out twice, as a logEconomy call and as a typed event,
 * and the two name the same flow differently.
 */
#include "Packages/CorvaneAnalytics/GameEconomyReport.h"
#include "tests/Packages/CorvaneAnalytics/AnalyticsFixture.h"

using namespace Corvane::Metrics::Analytics;

namespace {

TEST(EconomyAggregatesTest, TheTotalBeforeIsTheBalanceAfterLessTheAmount)
{
    struct Case
    {
        std::string Label;
        GameEconomy Economy;
        double Amount, BalanceAfter;
        std::optional<double> Paid;
        EconomyAggregates Expected;
    };
    // The expected values are the paid balance before and after, then the total before and after.
    // In the third row the paid balance after is 0, so before it was 0 - (-20) = 20, and the total
    // was 950 + 50 = 1000. In the fourth, 0 - 30 would be negative and is held at 0.
    const std::vector<Case> cases{
        {"a paid credit", GameEconomy::Paid, 500, 1500, std::nullopt, {1000, 1500, 1000, 1500}},
        {"a free spend", GameEconomy::Free, -40, 60, std::nullopt, {0, 0, 100, 60}},
        {"a mixed spend with nothing paid", GameEconomy::MixedSpend, -50, 950, -20.0, {20, 0, 1000, 950}},
        {"a mixed credit partly paid", GameEconomy::MixedSpend, 100, 1000, 30.0, {0, 0, 900, 1000}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Label);
        EXPECT_EQ(AggregatesOf(test.Economy, test.Amount, test.BalanceAfter, test.Paid), test.Expected);
    }
}

class GameEconomyReportTest : public Corvane::Testing::AnalyticsFixture
{
protected:
    std::shared_ptr<Corvane::Services::Track::TrackServiceJson> _track = MakeDirect();
};

TEST_F(GameEconomyReportTest, RefusesPathsAndPaidSharesThatDoNotFit)
{
    struct Case
    {
        std::string Label;
        GameEconomyAction Action;
    };
    // The amount and balance here are acceptable, so a refusal comes from the path, the economy or
    // the paid share.
    const auto action = [](std::string path, GameEconomy economy = GameEconomy::Free,
                           std::optional<double> paid = std::nullopt) {
        return GameEconomyAction{"chips", std::move(path), economy, -10, 90, paid};
    };
    const std::vector<Case> cases{
        {"an at-sign first", action("@wheel")},
        {"two at-signs", action("spin/wheel@a@b")},
        {"a backslash", action("spin\\wheel")},
        {"no top category", action(" /wheel")},
        {"a mixed spend without its paid share", action("spin", GameEconomy::MixedSpend)},
        {"a paid share of a free spend", action("spin", GameEconomy::Free, 5.0)},
        {"a negative balance", GameEconomyAction{"chips", "spin", GameEconomy::Free, -10, -1}},
        {"no currency", GameEconomyAction{"", "spin", GameEconomy::Free, -10, 90}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Label);
        EXPECT_FALSE(ReportGameEconomyAction(*_track, test.Action));
    }
    // A refused action must fail before any request is made, not merely return false.
    EXPECT_TRUE(_web->Requests.empty());
}

TEST_F(GameEconomyReportTest, SendsTheCallAndTheTypedEventOfAMixedSpend)
{
    // The outer spaces are trimmed, the slashes split the path into kingdom, phylum and class, and
    // the part from the at-sign on becomes the genus, with the sign kept.
    ASSERT_TRUE(ReportGameEconomyAction(
        *_track, GameEconomyAction{"chips", " buy/table/7@rush ", GameEconomy::MixedSpend, 100, 1000, 30.0}));

    ASSERT_EQ(Sent("track/logEconomy").size(), 1u);
    const auto call = Sent("track/logEconomy")[0];
    EXPECT_EQ(Text(call, "kingdom"), R"("buy")");
    EXPECT_EQ(Text(call, "phylum"), R"("table")");
    EXPECT_EQ(Text(call, "class"), R"("7")");
    EXPECT_EQ(Text(call, "genus"), R"("@rush")");
    EXPECT_EQ(Text(call, "currencyFlow"), R"("mixed_spend")");

    // The event is searched as text, so the fields are found at whatever depth they sit. The total
    // before is 1000 - 100 = 900.
    const std::string events = Corvane::Core::Json::Serialize(Sent("track/events").at(0));
    EXPECT_NE(events.find(R"("currency3":"900")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("currency4":"1000")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("currency2":"MixedSpend")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("currencyFlow":"mixed")"), std::string::npos) << events;
}

} // namespace

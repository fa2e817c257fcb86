/*
 * Checks the pure functions behind the HUD's progress displays, which turn counts and times into
 * bar fills, animation steps and texts, so no view or clock is needed.
 */
#include "Core/View/Interface/Hud/HudProgress.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST(HudProgress, FillsNothingForZeroRequiredAndStaysWithinTheBar)
{
    EXPECT_EQ(VipFill({0, 0}), 0.0f);
    EXPECT_EQ(VipFill({300, 0}), 0.0f);
    // 300 / 500 = 0.6, while 700 / 500 = 1.4 is cut to 1.
    EXPECT_FLOAT_EQ(VipFill({300, 500}), 0.6f);
    EXPECT_EQ(VipFill({700, 500}), 1.0f);
}

TEST(HudProgress, MovesWithinAGradeOrThroughTheGradeThatWasPassedOrLost)
{
    struct Case
    {
        VipProgress Old, Next;
        std::vector<VipProgressStep> Steps;
    };
    const TimeSpan wait = TimeSpan::FromSeconds(0.35), whole = TimeSpan::FromSeconds(1.0),
                   half = TimeSpan::FromSeconds(0.5), none;
    // An unchanged requirement gives one full-second step. A changed one gives two half-second
    // steps, and only the first waits. Rising from 300/500 to 100/1000 fills 0.6 to 1, then 0 to
    // 0.1; falling empties the bar, then starts the lower grade full.
    const Case cases[] = {
        {{100, 500}, {400, 500}, {{wait, whole, 0.2f, 0.8f, 100, 400, 500}}},
        {{300, 500}, {100, 1'000}, {{wait, half, 0.6f, 1.0f, 300, 500, 500}, {none, half, 0.0f, 0.1f, 0, 100, 1'000}}},
        {{300, 1'000}, {100, 500}, {{wait, half, 0.3f, 0.0f, 300, 0, 1'000}, {none, half, 1.0f, 0.2f, 500, 100, 500}}},
        {{0, 0}, {50, 100}, {{wait, half, 0.0f, 1.0f, 0, 0, 0}, {none, half, 0.0f, 0.5f, 0, 50, 100}}},
    };
    for (const Case& c : cases) {
        const auto steps = VipProgressSteps(c.Old, c.Next);
        // Stops on a size mismatch, since the loop indexes both lists.
        ASSERT_EQ(steps.size(), c.Steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].Delay, c.Steps[i].Delay);
            EXPECT_EQ(steps[i].Duration, c.Steps[i].Duration);
            EXPECT_FLOAT_EQ(steps[i].FillFrom, c.Steps[i].FillFrom);
            EXPECT_FLOAT_EQ(steps[i].FillTo, c.Steps[i].FillTo);
            EXPECT_EQ(steps[i].CountFrom, c.Steps[i].CountFrom);
            EXPECT_EQ(steps[i].CountTo, c.Steps[i].CountTo);
            EXPECT_EQ(steps[i].Required, c.Steps[i].Required);
        }
    }
}

TEST(HudProgress, CountsGainedExperienceOverTheLevelItFallsIn)
{
    EXPECT_EQ(LevelCountText(900, 1'000, 1'200, 0), "900/1000");
    // 900 + 100.5 drops its fraction and stays at 1000, which still belongs to the old level. One
    // more point, 1001, moves on and shows the excess, 1.
    EXPECT_EQ(LevelCountText(900, 1'000, 1'200, 100.5), "1000/1000");
    EXPECT_EQ(LevelCountText(900, 1'000, 1'200, 101), "1/1200");
    EXPECT_EQ(LevelCountText(900, 1'000, 1'200, 150.1), "50/1200");
    EXPECT_EQ(LevelCountText(5, 0, 80, 10), "15/80") << "no required experience: the count itself";
}

TEST(HudProgress, CountsTheBoostersTimeInHoursFromAnHourUpAndInMinutesBelow)
{
    // Hours do not roll over into days, so 25 hours stays 25. 3725 seconds is 3600 + 2 * 60 + 5.
    const std::pair<TimeSpan, std::string> cases[] = {
        {TimeSpan::FromHours(25), "25:00:00"},
        {TimeSpan::FromSeconds(3'725), "01:02:05"},
        {TimeSpan::FromSeconds(3'599), "59:59"},
        {TimeSpan::FromSeconds(59), "00:59"},
        {TimeSpan::Zero(), "00:00"},
    };
    for (const auto& [left, text] : cases)
        EXPECT_EQ(ExpBoostCountdownText(left), text) << left.TotalSeconds();
}

} // namespace

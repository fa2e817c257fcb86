/*
 * Checks how a ratio from 0 to 1 becomes a percent text, and how the level bar's timing follows
 * from the progress.
 */
#include "Core/View/Concrete/Profile/ProfileSectionViews.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

TEST(ProfilePercentage, RoundsHalvesToTheEvenNeighbourAfterThePercentSign)
{
    struct Case
    {
        float Ratio;
        const char* Text;
    };
    // 1/8 is 12.5 and goes down to the even 12, 3/8 is 37.5 and goes up to the even 38. Both are
    // exact in binary, so they are true halves.
    for (const Case c :
         {Case{1.0F / 8, "%12"}, Case{3.0F / 8, "%38"}, Case{2.0F / 3, "%67"}, Case{0, "%0"}, Case{1, "%100"}})
        EXPECT_EQ(StatisticProfileSectionView::PercentText(c.Ratio), c.Text) << c.Ratio;
}

TEST(LevelBarTimeline, TheBarFillsInHalfTheProgressHeldBetweenFourTenthsAndOneSecond)
{
    const auto low = LevelBarTimeline::For(0.3F);
    EXPECT_TRUE(low.PlaysStart);
    EXPECT_FALSE(low.PlaysEnd);
    EXPECT_DOUBLE_EQ(low.FillDuration, 0.4);
    EXPECT_DOUBLE_EQ(low.BigStarDelay, 0.9);

    const auto full = LevelBarTimeline::For(1.0F);
    EXPECT_TRUE(full.PlaysEnd);
    // Half of 1.0 already lies above the 0.4 s bound, so it is used as it is.
    EXPECT_DOUBLE_EQ(full.FillDuration, 0.5);
    EXPECT_DOUBLE_EQ(full.EndStarDelay, 0.7);
    EXPECT_DOUBLE_EQ(full.BigStarDelay, 1.0);

    const auto tiny = LevelBarTimeline::For(0.01F);
    EXPECT_TRUE(tiny.PlaysStart) << "any progress above 0 fills the bar";
    EXPECT_DOUBLE_EQ(tiny.BigStarDelay, 0.1);
    EXPECT_FALSE(LevelBarTimeline::For(0).PlaysStart);
}

/*
 * Checks the timeline worked out from a level's progress: which parts play, how long the bar fills
 * and when the stars follow.
 */
#include "Core/View/Concrete/Profile/LevelBarTimeline.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

TEST(LevelBarTimeline, TheBarFillsInHalfTheProgressHeldBetweenFourTenthsAndOneSecond)
{
    // Half of 0.3 would be 0.15 s, so the lower bound of 0.4 s holds; the big star follows 0.5 s
    // after the fill.
    const auto low = LevelBarTimeline::For(0.3F);
    EXPECT_TRUE(low.PlaysStart);
    EXPECT_FALSE(low.PlaysEnd);
    EXPECT_EQ(low.FillDuration, Runtime::TimeSpan::FromSeconds(0.4));
    EXPECT_EQ(low.BigStarDelay, Runtime::TimeSpan::FromSeconds(0.9));

    const auto full = LevelBarTimeline::For(1.0F);
    EXPECT_TRUE(full.PlaysEnd);
    EXPECT_EQ(full.FillDuration, Runtime::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(full.EndStarDelay, Runtime::TimeSpan::FromSeconds(0.7));
    EXPECT_EQ(full.BigStarDelay, Runtime::TimeSpan::FromSeconds(1.0));

    const auto tiny = LevelBarTimeline::For(0.01F);
    EXPECT_TRUE(tiny.PlaysStart) << "any progress above 0 fills the bar";
    // The delay is not always the fill plus 0.5 s: at 0.01 the big star is due after 0.1 s.
    EXPECT_EQ(tiny.BigStarDelay, Runtime::TimeSpan::FromSeconds(0.1));
    EXPECT_FALSE(LevelBarTimeline::For(0).PlaysStart);
}

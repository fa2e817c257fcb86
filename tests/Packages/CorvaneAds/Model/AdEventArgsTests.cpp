/*
 * Checks how the event argument types store empty and absent texts, and what a reward without
 * credit data answers.
 */
#include "Packages/CorvaneAds/Model/AdEventArgs.h"

#include <gtest/gtest.h>

namespace Corvane::Ads {
namespace {

TEST(AdEventArgs, EmptySurfaceAndStageAreStoredAsAbsentExceptForPlacements)
{
    const AdEventArgs args{std::string(), std::string()};
    EXPECT_FALSE(args.SurfaceName.has_value());
    EXPECT_FALSE(args.Stage.has_value());
    // Placement events differ: the empty name is kept as an empty text and not turned into an
    // absent one.
    EXPECT_EQ(DAPEventArgs(std::string()).SurfaceName, "");

    const RewardedAdEventArgs rewarded("lobby", "imp", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(rewarded.DidReceiveCredit());
    EXPECT_EQ(rewarded.ImpressionId(), "imp");
}

} // namespace
} // namespace Corvane::Ads

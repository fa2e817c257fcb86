/*
 * Checks the small rules that the ad entities carry themselves: when a line item counts as having
 * content or being incentivized, how its ids and toast text behave, what a new asset holds, and
 * how enum members turn into names and back. The entities are built by hand, with no loop or
 * engine.
 */
#include "Packages/CorvaneAds/Managed/AdEntities.h"

#include <gtest/gtest.h>

namespace Corvane::Ads::Managed {
namespace {

TEST(AdEntitiesTest, AConsentCreativeHasContentWithoutAssetsAndNoOtherKindDoes)
{
    struct Case
    {
        AdCreativeType type;
        std::size_t assets;
        bool expected;
    };
    // A Cmp creative has content with 0 assets as well as with 1. The Image and None cases with 0
    // assets have none, and Rich needs its 1 asset to pass.
    for (const auto& [type, assets, expected] :
         {Case{AdCreativeType::Cmp, 0, true}, Case{AdCreativeType::Cmp, 1, true}, Case{AdCreativeType::Image, 0, false},
          Case{AdCreativeType::Rich, 1, true}, Case{AdCreativeType::None, 0, false}}) {
        LineItem item;
        item.CreativeType = type;
        item.AdContents.resize(assets);
        EXPECT_EQ(item.HasAdContent(), expected) << MemberName(type) << " with " << assets;
    }
}

TEST(AdEntitiesTest, ARewardedSlotOrARewardCreativeMakesTheLineItemIncentivized)
{
    LineItem rewarded;
    rewarded.Type = AdSlotType::Rewarded;
    LineItem rewardBanner;
    rewardBanner.Type = AdSlotType::Banner;
    rewardBanner.RewardCreative = true;
    LineItem banner;
    banner.Type = AdSlotType::Banner;
    EXPECT_TRUE(rewarded.IsIncentivized());
    EXPECT_TRUE(rewardBanner.IsIncentivized());
    EXPECT_FALSE(banner.IsIncentivized());
}

TEST(AdEntitiesTest, AnOverriddenRequestIdIsAlsoTheImpressionIdAndTheLineItemMayBeTriedAgain)
{
    LineItem item;
    item.RequestId = "r1";
    item.ImpressionId = "i1";
    item.OnAttemptedLoad();
    ASSERT_TRUE(item.HasAttemptedLoad());

    // One call changes three things: both ids become r2, the old i1 is lost, and the attempted
    // mark set above is cleared.
    item.OverrideRequestIdAndResetAttemptedLoad("r2");

    EXPECT_EQ(item.RequestId, "r2");
    EXPECT_EQ(item.ImpressionId, "r2");
    EXPECT_FALSE(item.HasAttemptedLoad());
}

TEST(AdEntitiesTest, TheToastTextIsEmptyWithoutTheCongratulationsEntry)
{
    LineItem item;
    EXPECT_EQ(item.GetIncentivizedToastMsg(), "");
    // A filled map without the congratulations key gives the same empty text as no map at all;
    // other entries are not used instead.
    item.IncentivizedLocalizations = {{"confirmDismissMessage", "Sure?"}};
    EXPECT_EQ(item.GetIncentivizedToastMsg(), "");
    item.IncentivizedLocalizations.emplace(LineItem::W2E_CONGRATS_MESSAGE_KEY, "Well done");
    EXPECT_EQ(item.GetIncentivizedToastMsg(), "Well done");
}

TEST(AdEntitiesTest, ANewAssetIsOpaqueAndOtherwiseEmpty)
{
    const AdContent content;
    EXPECT_FLOAT_EQ(content.Opacity, 1.0F);
    EXPECT_EQ(content.Id, 0);
    EXPECT_EQ(content.Width, 0);
    EXPECT_EQ(content.PayloadDataType, PayloadType::None);
    EXPECT_EQ(content.ContentClass, ContentClassType::Unsupported);
    EXPECT_TRUE(content.Payload.empty());
}

TEST(AdEntitiesTest, MembersTravelByTheirNames)
{
    EXPECT_EQ(MemberName(AdCreativeType::Dap_With_FullScreen_Ad), "Dap_With_FullScreen_Ad");
    EXPECT_EQ(MemberName(RichPlacementType::Interstitial), "Interstitial");
    EXPECT_EQ(MemberName(ContentClassType::DapAsset), "DapAsset");
    // 42 is no member of the enum, so it has no name and gives empty text. The true passed to
    // ParseEnum below makes it ignore case.
    EXPECT_EQ(MemberName(static_cast<AdSlotType>(42)), "");
    EXPECT_EQ(Runtime::ParseEnum<AdSlotType>("rEwArDeD", true), AdSlotType::Rewarded);
}

} // namespace
} // namespace Corvane::Ads::Managed

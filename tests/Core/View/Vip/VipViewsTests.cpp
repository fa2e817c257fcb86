/*
 * Opens the VIP center and FAQ views with ladders of three grades and checks how a player at the
 * top is drawn. Both ladders end in a grade whose maximum is 0, which means that it has no upper
 * bound.
 */
#include "Core/View/Concrete/Vip/VipViews.h"
#include "Core/View/PackagedViewTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Builds one step of a ladder; the gift percentage is the same for all, as the tests differ only
// in grades and points.
VipLevel Grade(VipGradeType grade, std::int32_t min, std::int32_t max)
{
    return {.LevelName = grade, .MinPoint = min, .MaxPoint = max, .PurchaseChipGiftPercentage = 10};
}

class VipViewsTest : public GeneratedViewTest
{
protected:
    VipViewsTest() : GeneratedViewTest(VipViews(), SortingLayer::UI) {}
};

TEST_F(VipViewsTest, AShortLadderFillsAsManyCardsAsItHasAndTheTopGradeFillsTheBar)
{
    const auto view = LoadView<VipCenterView, IVipCenterView>(ViewName::VipCenterView, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    const VipLevelList levels{Grade(VipGradeType::Bronze, 0, 999), Grade(VipGradeType::Gold, 1000, 4999),
                              Grade(VipGradeType::Platinum, 5000, 0)};
    Open(*view);
    view->SetView({.Point = 7000, .Level = VipGradeType::Platinum}, {7000, 0}, *levels[2], std::nullopt, levels);
    // Waits half a second longer than the bar takes to fill, so that its end value is read.
    Advance(VipCenterView::BarFill + TimeSpan::FromSeconds(0.5));
    Save("vip-center-short-ladder");
    EXPECT_EQ(view->FilledCards(), 3u);
    // Cards count from 0: three grades fill card0 to card2, and card3 is left hidden.
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(view->Root()->property("card3"))->isVisible());
    // The top grade has no next goal to measure 7000 points against, so the bar is simply full.
    EXPECT_DOUBLE_EQ(view->BarValue(), 1.0);
    EXPECT_TRUE(view->IsSeparatorReached(2));
    EXPECT_EQ(view->ShownIndex(), 2) << "the player's own card is in the middle";
}

TEST_F(VipViewsTest, TheTopGradesPanelIsActiveForAPlayerAtTheTop)
{
    const auto view = LoadView<VipFaqView, IVipFaqView>(ViewName::VipFaqView, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    const VipLevelList levels{Grade(VipGradeType::Bronze, 0, 999), Grade(VipGradeType::Gold, 1000, 4999),
                              Grade(VipGradeType::BlueDiamond, 5000, 0)};
    view->SetView(levels, {.Point = 80'000, .Level = VipGradeType::BlueDiamond});
    Open(*view);
    EXPECT_FALSE(view->IsPanelActive(0));
    // 80'000 points are above the minimum of 5000, but a plain comparison with the maximum of 0
    // would leave the panel inactive.
    EXPECT_TRUE(view->IsPanelActive(2)) << "no maximum is no upper bound";
    EXPECT_FALSE(view->IsPanelShown(3)) << "a panel without a grade is hidden";
}

} // namespace

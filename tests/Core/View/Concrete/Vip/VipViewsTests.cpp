/*
 * Checks the VIP screens against short ladders of grades built in the tests: how many cards and
 * panels are filled, what a card says, and where the player stands on the bar. The tests turn on
 * the grade without an upper end, whose maximum is 0. The last two tests cover the flight of the
 * badge, first the bare curve and then the level-up popup that borrows a badge, flies it back and
 * reports its closing only on landing.
 */
#include "Core/View/Concrete/Hud/HudVipBadge.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Vip/VipCenterView.h"
#include "Core/View/Concrete/Vip/VipFaqView.h"
#include "Core/View/Concrete/Vip/VipLevelUpView.h"
#include "Core/View/Concrete/Vip/VipViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// A maximum of 0 means that the grade has no upper end, as the top of each ladder here has. The
// gift percentage is the same for each grade, since no test looks at it.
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
    // Runs half a second past the filling of the bar, so its final value is read and not one on
    // the way.
    Advance(VipCenterView::BarFill + TimeSpan::FromSeconds(0.5));
    Save("vip-center-short-ladder");
    EXPECT_EQ(view->FilledCards(), 3u);
    // Cards are counted from 0, so card3 is the fourth, which a ladder of three grades leaves
    // over.
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(view->Root()->property("card3"))->isVisible());
    // 7,000 points lie above the top grade's start of 5,000, and with no maximum there is no range
    // to take a fraction of, so the bar is full.
    EXPECT_DOUBLE_EQ(view->BarValue(), 1.0);
    EXPECT_TRUE(view->IsSeparatorReached(2));
    EXPECT_EQ(view->ShownIndex(), 2) << "the player's own card is in the middle";
}

TEST_F(VipViewsTest, ACardSaysWhereItsGradeStandsAndTheMiddleOneNamesItsRangeWhenItHasAnEnd)
{
    // The player is at Gold in each case. His own grade says so and a lower one is passed. A
    // higher one names its points: the full range only if the card is centred and has a maximum,
    // otherwise just the start.
    const struct
    {
        VipLevel Card;
        bool Centred;
        const char* Status;
    } cases[] = {
        {Grade(VipGradeType::Gold, 1000, 4999), true, "You are here"},
        {Grade(VipGradeType::Bronze, 0, 999), false, "Passed"},
        {Grade(VipGradeType::Platinum, 5000, 19'999), true, "5,000 - 19,999 points"},
        {Grade(VipGradeType::Platinum, 5000, 19'999), false, "From 5,000 points"},
        {Grade(VipGradeType::BlueDiamond, 250'000, 0), true, "From 250,000 points"},
        {Grade(VipGradeType::BlueDiamond, 250'000, 0), false, "From 250,000 points"},
    };
    // The expected texts are English, so the language has to be set before a status is built.
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(test.Card.LevelName)) + (test.Centred ? " centred" : ""));
        EXPECT_EQ(VipCenterView::CardStatus(test.Card, VipGradeType::Gold, test.Centred), test.Status);
    }
}

TEST_F(VipViewsTest, TheTopGradesPanelIsActiveForAPlayerAtTheTop)
{
    const auto view = LoadView<VipFaqView, IVipFaqView>(ViewName::VipFaqView, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    const VipLevelList levels{Grade(VipGradeType::Bronze, 0, 999), Grade(VipGradeType::Gold, 1000, 4999),
                              Grade(VipGradeType::BlueDiamond, 5000, 0)};
    // 80,000 points against a maximum of 0 would fall outside the grade if the 0 were compared as
    // a number.
    view->SetView(levels, {.Point = 80'000, .Level = VipGradeType::BlueDiamond});
    Open(*view);
    EXPECT_FALSE(view->IsPanelActive(0));
    EXPECT_TRUE(view->IsPanelActive(2)) << "no maximum is no upper bound";
    EXPECT_FALSE(view->IsPanelShown(3)) << "a panel without a grade is hidden";
}

} // namespace

namespace {

TEST(VipBadgeFlight, TheBadgeSwingsOutAndPastItsHomeAndLandsOnIt)
{
    const QPointF from(400, 99);
    const QPointF home(100, 100);
    const auto path = VipBadgeFlightPath(from, home, 2);
    // The start and the home are 300 apart in x. The two points between lie a fifth and three
    // fifths of the way: 400 - 60 = 340 and 400 - 180 = 220. Their y of 101 is past the home's
    // 100, seen from the start at 99, so the badge comes back to land.
    EXPECT_EQ(path[1], QPointF(340, 101));
    EXPECT_EQ(path[2], QPointF(220, 101));
    EXPECT_EQ(CatmullRomPoint(path, 0), from);
    EXPECT_EQ(CatmullRomPoint(path, 1), home);
    // Four points make three equal spans, so a third of the way is the end of the first span.
    // QPointF compares approximately, which absorbs the rounding of 1.0 / 3.
    EXPECT_EQ(CatmullRomPoint(path, 1.0 / 3), path[1]) << "the curve passes through its points";
}

} // namespace

namespace {

// Counts the calls instead of setting a flag, so a closing reported twice would show.
class ClosingListener final : public IVipLevelUpListener
{
public:
    void OnCloseAnimationFinished() override { ++Finished; }
    int Finished = 0;
};

TEST_F(VipViewsTest, TheLevelUpPopupBorrowsTheBarsBadgeAndFliesItHomeWhenItCloses)
{
    const auto view = LoadView<VipLevelUpView, IVipLevelUpView>(ViewName::VipLevelUpView, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    const auto listener = New<ClosingListener>();
    view->SetListener(Handle<IVipLevelUpListener>(listener));
    view->SetView(Grade(VipGradeType::Platinum, 5000, 19999), {.Point = 6000, .Level = VipGradeType::Platinum});
    Open(*view);
    // Stands in for the bar's badge. It lives on the stack, and the popup's root is only its
    // visual parent, not its owner.
    QQuickItem home;
    home.setParentItem(view->Root());
    home.setPosition({40, 20});
    home.setSize({68, 76});
    const auto badge = std::make_shared<HudVipBadge>(&home, VipGradeType::Platinum);
    view->SetVip3dIcon(badge);
    EXPECT_FALSE(home.isVisible()) << "the bar's badge is on the popup now";
    EXPECT_TRUE(view->IsBadgeTurning());
    Save("vip-level-up");
    Click(*qvariant_cast<QQuickItem*>(view->Root()->property("closeButton")));
    EXPECT_TRUE(view->IsFlying());
    // The click starts the flight, but the listener hears nothing until the badge has landed.
    EXPECT_EQ(listener->Finished, 0);
    AdvanceSeconds(VipLevelUpView::Flight.TotalSeconds() + 0.1);
    EXPECT_EQ(listener->Finished, 1);
    EXPECT_TRUE(home.isVisible()) << "home again";
    const QQuickItem* flown = qvariant_cast<QQuickItem*>(view->Root()->property("badge"));
    // The place is 68 wide and 76 high, and the landed badge is scaled to the height.
    EXPECT_NEAR(flown->scale(), 76.0 / VipLevelUpView::BadgeUnits, 1e-3);
    // Takes the item out of the popup's tree before it goes out of scope.
    home.setParentItem(nullptr);
}

} // namespace

/*
 * Checks small animations that run on the items of packaged views: an amount burst, a multiplier,
 * a flying amount and circling stars. A test loads its view under the fixture's canvas, puts the
 * animation on the items and moves time by hand, reading positions, scale, visibility and
 * callbacks in between. The loaded nodes stay in the fixture to the end of the test. The wording
 * of the burst's amount is checked without a view.
 */
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimation.h"
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimationView.h"
#include "Core/View/Concrete/Animations/MoveChipAnimation.h"
#include "Core/View/Concrete/Animations/RateUsStarsAnimation.h"
#include "Core/View/Concrete/Animations/VuredMultiplierAnimation.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class SmallAnimationsTest : public PackagedViewTest
{
protected:
    SmallAnimationsTest()
    {
        Find<Localization>()->SetCurrentLanguageCode("en");
        _canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    }

    // The returned item belongs to the node just stored in _views, so the reference is good while
    // the fixture keeps that node. Tests add an animation to the same node through _views.back(),
    // which means the view loaded last.
    QQuickItem& Load(const char* name, const char* folder = "Animations")
    {
        _views.push_back(Await(LoadView(folder, name, _canvas.get())));
        return *_views.back()->Get<Visual>()->Item();
    }

    std::shared_ptr<Node> _canvas = Node::Create("Canvas");
    std::vector<std::shared_ptr<Node>> _views;
};

// Amounts above zero get a plus and the rest a minus, 0 included. -2,500 is written out while
// 1,500,000 is shortened, and B is the largest unit here, so nine trillion stays 9,000.00 B. The
// smallest 64-bit value has no positive counterpart in 64 bits, so its magnitude cannot come from
// a plain negation.
TEST_F(SmallAnimationsTest, TheBurstsAmountShowsTheSignAndTheWhole64BitMagnitude)
{
    const struct
    {
        std::int64_t Amount;
        const char* Text;
    } cases[] = {{1'500'000, "+1.50 M"},
                 {0, "-0"},
                 {-2'500, "-2,500"},
                 {2'147'483'648, "+2.15 B"},
                 {-9'000'000'000'000, "-9,000.00 B"},
                 {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036.85 B"}};
    for (const auto& each : cases)
        EXPECT_EQ(GainLoseAmountText(each.Amount), each.Text) << each.Amount;
}

TEST_F(SmallAnimationsTest, ABurstTellsItsCallerAtItsMarksOnceAndSwitchesOff)
{
    QQuickItem& holder = Load("GainLoseHolder");
    const auto view = New<GameProfileGainLoseAnimationView>(holder);
    int finished = 0, updated = 0;
    double length = -1;
    // The length is written before Animate returns. The callbacks come later, the update within
    // the first second and the finish within the next.
    view->Animate(
        {.Amount = 4'000, .GainLoseType = GameProfileGainLoseType::GainCoin}, [&] { ++finished; }, length,
        [&] { ++updated; });
    EXPECT_DOUBLE_EQ(length, GameProfileGainLoseAnimation::ClipLength);
    EXPECT_EQ(view->Burst(GameProfileGainLoseType::GainCoin)->AmountText(), "+4,000");
    EXPECT_TRUE(view->IsAnimating());
    AdvanceSeconds(1);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(finished, 0);
    AdvanceSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FALSE(holder.isVisible());
    // Clearing a burst that has already ended must not report the end again.
    view->Clear();
    EXPECT_EQ(finished, 1);

    // The value 7 gets length 0, which overwrites the clip length from the first burst, and still
    // counts as animating.
    view->Animate({.Amount = 5, .GainLoseType = static_cast<GameProfileGainLoseType>(7)}, [&] { ++finished; }, length,
                  {});
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(view->IsAnimating());
}

TEST_F(SmallAnimationsTest, TheMultiplierShowsOneDigitBelowTenAndIsClampedTo99)
{
    QQuickItem& item = Load("VuredMultiplier");
    const auto multiplier = New<VuredMultiplierAnimation>(item);
    // The second digit counts only while its parent is visible, since a hidden one may still hold
    // an older number.
    const auto shown = [&] {
        std::string text = FieldOf(item, "firstDigit").property("digit").toString().toStdString();
        if (FieldOf(item, "secondDigitParent").isVisible())
            text += FieldOf(item, "secondDigit").property("digit").toString().toStdString();
        return text;
    };
    // 3 comes right after 12 to prove that the second digit goes away, and 10 comes after 0 to
    // prove that it returns.
    const std::pair<int, const char*> cases[] = {{12, "12"}, {3, "3"}, {100, "99"}, {250, "99"}, {-4, "0"}, {10, "10"}};
    for (const auto& [value, text] : cases) {
        multiplier->IncreaseMultiplier(value);
        EXPECT_EQ(shown(), text) << value;
    }
    multiplier->Play(7);
    AdvanceSeconds(1);
    EXPECT_EQ(shown(), "7");
    EXPECT_DOUBLE_EQ(FieldOf(item, "firstDigit").scale(), 1.0);
}

TEST_F(SmallAnimationsTest, AMovingAmountFadesInFliesForASecondThenShrinksAwayAndGoesHome)
{
    QQuickItem& view = Load("TimeBonusView", "TimeBonus");
    QQuickItem& text = FieldOf(view, "moveChipText");
    QQuickItem& home = FieldOf(view, "moveChipStart");
    auto& move = _views.back()->Add<MoveChipAnimation>(text, home);
    Step();
    EXPECT_FALSE(text.isVisible());

    int finished = 0;
    const Vector2 end{300, 400};
    move.StartAnimation("+500", end, [&] { ++finished; });
    EXPECT_TRUE(text.isVisible());
    EXPECT_EQ(text.property("text").toString(), "+500");
    // This is 0.05 s past the landing: the text is at the end point and has just begun to shrink.
    Advance(MoveChipAnimation::FadeIn + MoveChipAnimation::Flight + TimeSpan::FromSeconds(0.05));
    EXPECT_NEAR(text.x(), end.X, 1);
    EXPECT_NEAR(text.y(), end.Y, 1);
    // Shrinking and fading away from there on.
    EXPECT_GT(text.opacity(), 0.8);
    EXPECT_LT(text.scale(), 1);
    EXPECT_EQ(finished, 0);
    AdvanceSeconds(MoveChipAnimation::AnimationTime);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(text.isVisible());
    EXPECT_EQ(text.position(), home.position());
}

TEST_F(SmallAnimationsTest, TheCirclingStarsMoveOneSlotEachTurnWithTheFrontOneDrawnOnTop)
{
    QQuickItem& popup = Load("RateUs", "RateUs");
    std::array<QQuickItem*, RateUsStarsAnimation::StarCount> stars{};
    for (int i = 0; i < RateUsStarsAnimation::StarCount; ++i)
        stars[i] = &FieldOf(popup, ("circlingStar" + std::to_string(i)).c_str());
    // The slots are read before the animation is added, as it moves the stars from then on.
    std::array<QPointF, RateUsStarsAnimation::StarCount> laidOut{};
    for (int i = 0; i < RateUsStarsAnimation::StarCount; ++i)
        laidOut[i] = stars[i]->position();
    const double duration = RateUsStarsAnimation::DefaultDuration.TotalSeconds();
    _views.back()->Add<RateUsStarsAnimation>(stars);
    Step();
    // Each turn every star heads for the next slot and takes that slot's drawing order; by the turn's end it is
    // there (give or take the frame in which the next turn has begun).
    for (int turn = 1; turn <= RateUsStarsAnimation::StarCount; ++turn) {
        AdvanceSeconds(duration / 2);
        // The slot is the star's number plus the turn, wrapped round: in turn 1 star 0 heads for
        // slot 1 and the last star for slot 0. After StarCount turns the stars are back where they
        // began.
        for (int i = 0; i < RateUsStarsAnimation::StarCount; ++i)
            EXPECT_EQ(stars[i]->z(), RateUsStarsAnimation::OrderOf((i + turn) % RateUsStarsAnimation::StarCount));
        AdvanceSeconds(duration / 2);
        for (int i = 0; i < RateUsStarsAnimation::StarCount; ++i) {
            const int slot = (i + turn) % RateUsStarsAnimation::StarCount;
            EXPECT_NEAR(stars[i]->x(), laidOut[slot].x(), 8) << "turn " << turn << ", star " << i;
            EXPECT_NEAR(stars[i]->y(), laidOut[slot].y(), 8) << "turn " << turn << ", star " << i;
        }
    }
}

} // namespace

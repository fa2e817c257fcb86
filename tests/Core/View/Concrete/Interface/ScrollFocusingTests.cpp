/*
 * Checks where focusing scrolls the 200 wide view, at once and over time. A target is centred by
 * subtracting 100, then kept within 0 to 800.
 */
#include "Core/View/Concrete/Interface/InterfaceHelpersTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST_F(InterfaceHelpersTest, FocusingCentresAPointOrAnItemAsFarAsTheContentAllows)
{
    FocusAtPoint(*_flickable, {500, 50});
    EXPECT_FLOAT_EQ(ContentX(), 400) << "the point in the middle of the view";
    FocusAtPoint(*_flickable, {20, 50});
    EXPECT_FLOAT_EQ(ContentX(), 0) << "clamped at the start";
    // The card's centre is 850 + 50 = 900, which gives 800, the very end of the range.
    FocusOnItem(*_flickable, *_card);
    EXPECT_FLOAT_EQ(ContentX(), 800) << "the card's centre, 900, is past the last position";
    EXPECT_EQ(CalculateFocusedScrollPosition(*_flickable, Quadrel::Core::Vector2{500, 0}).Y, 0)
        << "the other axis does not scroll";
}

TEST_F(InterfaceHelpersTest, ASmoothFocusEasesOutOverItsTimeAndEndsOnTheTarget)
{
    const auto host = Node::Create("host");
    auto& component = host->Add<RoutineHost>();
    const RoutineHandle moving = component.StartRoutine(FocusAtPointRoutine(_flickable.get(), {500, 50}, 2));
    // Half of the half-second move: linear motion would be at 200, so a greater value proves the
    // easing.
    AdvanceSeconds(0.25);
    EXPECT_GT(ContentX(), 200) << "eased out: more than half the way after half the time";
    EXPECT_LT(ContentX(), 400);
    AdvanceSeconds(0.3);
    EXPECT_FALSE(moving.IsRunning());
    EXPECT_FLOAT_EQ(ContentX(), 400);
}

} // namespace

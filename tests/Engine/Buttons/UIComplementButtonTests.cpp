/*
 * Checks that a held press counts once per frame outside the listed rectangle and not at all
 * inside it.
 */
#include "Engine/Buttons/TogglesTest.h"
#include "Engine/Buttons/UIComplementButton.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(TogglesTest, APressHeldOutsideTheRectanglesIsReportedEveryFrame)
{
    auto& outside = _view->Add<UIComplementButton>(std::vector<QPointer<QQuickItem>>{&Item("menu")});
    int clicks = 0;
    outside.OnClick.AddForEventLifetime([&] { ++clicks; });
    World().Pointer().Press(Centre(Item("menu")));
    Step(3);
    EXPECT_EQ(clicks, 0);
    World().Pointer().Release(Centre(Item("menu")));
    // The point {5, 5} lies left of the menu, which begins at x = 400, so three frames give three
    // clicks.
    World().Pointer().Press({5, 5});
    Step(3);
    EXPECT_EQ(clicks, 3);
    World().Pointer().Release({5, 5});
    Step();
    EXPECT_EQ(clicks, 3);
}

} // namespace

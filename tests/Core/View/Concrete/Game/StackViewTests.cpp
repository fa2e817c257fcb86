/*
 * Checks on the dealt table of TableBoardViewTest that a discard stack takes its height from the
 * screen's shape, that a tile dragged onto it after one such move lands where it now stands, and
 * that a second move carries the tile along.
 */
#include "Core/View/Concrete/Game/StackView.h"

#include "Core/View/Concrete/Game/TableBoardViewTest.h"

namespace {

TEST_F(TableBoardViewTest, ADiscardLandsOnItsStackWhereverTheScreensHeightMovedItAndMovesOnWithIt)
{
    Deal(Hand);
    auto& stack = dynamic_cast<StackView&>(*ThrowStack->GetStackView().Lock());
    const auto placement =
        std::ranges::find(stack.Places, stack.Position(), &decltype(stack.Places)::value_type::first);
    ASSERT_NE(placement, stack.Places.end());
    ASSERT_NE(placement->second.Tall.Y, placement->second.Wide.Y) << "a stack that the screen's height moves";
    EXPECT_NEAR(stack.GetNode().LocalPosition().Y, placement->second.Tall.Y, 1e-4f);

    World().MainCamera().SetScreen({1500, 750});
    Settle(3);
    EXPECT_NEAR(stack.GetNode().LocalPosition().Y, placement->second.Wide.Y, 1e-4f) << "2:1 is the least tall world";
    // Taken before the throw, as ViewOfTile searches only the tile views on the rack.
    TileView* nine = ViewOfTile(9);
    ASSERT_TRUE(nine);
    Drag(ScreenOf(*nine), ScreenOf(stack.GetNode().Position()));
    ASSERT_THAT(Requests->Log, ElementsAre("throw 9"));
    EXPECT_LT(Vector3::Distance(nine->GetNode().LocalPosition(), stack.GetNode().LocalPosition()), 1e-4f);

    World().MainCamera().SetScreen({1000, 750});
    Settle(3);
    // With the world's width fixed, its height is 0.5 of the width at 2:1 and 0.75 at 4:3. The
    // factor 3 fits a Tall place at 16:9, or 0.5625: (0.75 - 0.5625) / (0.5625 - 0.5) = 3.
    const float beyond = placement->second.Tall.Y + 3 * (placement->second.Tall.Y - placement->second.Wide.Y);
    EXPECT_NEAR(stack.GetNode().LocalPosition().Y, beyond, 0.01f) << "4:3 carries the stack on along the same line";
    EXPECT_LT(Vector3::Distance(nine->GetNode().LocalPosition(), stack.GetNode().LocalPosition()), 1e-4f)
        << "the discarded tile goes with its stack";
    for (const int id : Hand)
        if (const TileView* view = id == 9 ? nullptr : ViewOfTile(id))
            EXPECT_LT(Vector3::Distance(view->GetNode().LocalPosition(), RackView()->CellPosition(CellOf(id))), 1e-4f)
                << "the rack's tiles stay in their cells as the rack moves";
}

} // namespace

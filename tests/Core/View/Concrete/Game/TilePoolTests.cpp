/*
 * Checks the state in which a tile enters and leaves the pool: one test alters a tile and gives it
 * back, the other looks up a newly taken tile in the scene's drawing order.
 */
#include "Core/View/Concrete/Game/TilePool.h"

#include "Core/View/Concrete/Game/TableBoardViewTest.h"
#include "Platform/Scene/Scene.h"

#include <algorithm>

namespace {

TEST_F(TableBoardViewTest, APooledTileComesBackOpaqueAndStill)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    // Every value set here differs from the one expected after the return, so a reset left out
    // would show.
    view->SetTransparency(0.25f);
    view->SetIsSelected(true);
    view->GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    Pool->AddToPool(view);
    EXPECT_FLOAT_EQ(view->Transparency(), 0);
    EXPECT_FALSE(view->IsSelected());
    EXPECT_EQ(view->CurrentSorting(), (Sorting{SortingLayer::Tile, 0}));
    EXPECT_FALSE(view->GetTile());
}

TEST_F(TableBoardViewTest, ATileFreshFromThePoolDrawsAmongTheTilesFromItsFirstFrame)
{
    Deal(Hand);
    // Before anyone orders it, as a tile that a player draws is shown at once.
    const auto view = Pool->GetTileView().Lock();
    ASSERT_TRUE(view);
    // Read without a step in between: the order must be right before the first frame.
    const auto placements = Scene::Current().DrawingOrder();
    const auto placed = std::ranges::find(placements, &view->GetNode(), &Placement::Target);
    ASSERT_NE(placed, placements.end());
    EXPECT_EQ(placed->Order, (Sorting{SortingLayer::Tile, 0})) << "not for a frame under the felt";
}

} // namespace

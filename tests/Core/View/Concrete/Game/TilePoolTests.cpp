#include "Core/View/Concrete/Game/TilePool.h"

#include "Core/View/Concrete/Game/TableBoardViewTest.h"

namespace {

TEST_F(TableBoardViewTest, APooledTileComesBackOpaqueAndStill)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->SetTransparency(0.25f);
    view->SetIsSelected(true);
    view->GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    Pool->AddToPool(view);
    EXPECT_FLOAT_EQ(view->Transparency(), 0);
    EXPECT_FALSE(view->IsSelected());
    EXPECT_EQ(view->CurrentSorting(), (Sorting{SortingLayer::Tile, 0}));
    EXPECT_FALSE(view->GetTile());
}

} // namespace

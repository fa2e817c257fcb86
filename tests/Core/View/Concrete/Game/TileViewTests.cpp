/*
 * Checks which gestures a tile reports for taps, drags and long presses, and that its whole look
 * is drawn by a single item. The gesture test puts a GestureLog on the tile's node as its input
 * listener, drives the pointer at the tile's place on the screen and compares the names heard, in
 * order.
 */
#include "Core/View/Concrete/Game/TileView.h"

#include "Core/View/Concrete/Game/TableBoardViewTest.h"
#include "Core/View/Concrete/Game/TileViewContainer.h"
#include "Platform/Quick/TilePicture.h"
#include "Platform/Quick/Visual.h"

namespace {

/// Hears a tile's gestures by name.
class GestureLog final : public TileViewContainer
{
public:
    void OnTileBeginDrag(TileView&, Vector3) override { Log.push_back("press"); }
    void OnTileEndDrag(TileView&, Vector3, TileViewContainer*, float, Vector3) override { Log.push_back("drop"); }
    void OnDoubleClick(TileView&) override { Log.push_back("double"); }
    void OnClick(TileView&) override { Log.push_back("click"); }
    void OnTileLongPress(TileView&) override { Log.push_back("long"); }
    std::vector<std::string> Log;
};

TEST_F(TableBoardViewTest, PressesWithinAMomentOfTheLastAreDoubleClicksAndADragIsNoClick)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->SetTile(std::make_shared<Tile>(3, Indicator));
    view->GetNode().SetLocalPosition({0, 1.8f, 0});
    auto& log = view->GetNode().Add<GestureLog>();
    view->InputListener = Handle<ITileInputListener>(&log);
    Step();
    const Vector2 at = ScreenOf(view->GetNode().Position());
    // The first tap gives press, drop, click; the second and the third give double, click. So a
    // press that made a double click counts in its turn as the last press for the next one.
    Tap(at);
    Tap(at);
    Tap(at);
    // The release of a double click is no drop; its click still reaches the listener.
    EXPECT_THAT(log.Log, ElementsAre("press", "drop", "click", "double", "click", "double", "click"));

    log.Log.clear();
    // Lets the moment for a double click pass, or the drag's press would be heard as "double"
    // after the taps.
    AdvanceSeconds(1);
    Drag(at, at + Vector2{0, 60});
    EXPECT_THAT(log.Log, ElementsAre("press", "drop")) << "no click after a drag";

    log.Log.clear();
    AdvanceSeconds(1);
    World().Pointer().Press(ScreenOf(view->GetNode().Position()));
    // Held still for 0.6 s, the press becomes a long one; its release still gives the drop and the
    // click.
    AdvanceSeconds(0.6);
    World().Pointer().Release(ScreenOf(view->GetNode().Position()));
    Step();
    EXPECT_THAT(log.Log, ElementsAre("press", "long", "drop", "click"));
}

TEST_F(TableBoardViewTest, ATileIsDrawnByOneItemThatTakesItsLooksItself)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->SetTile(std::make_shared<Tile>(7, Indicator));
    Step();
    // An item within the tile's would be one more node of the scene graph to walk at every drawing, for each tile.
    auto* picture = qobject_cast<Platform::TilePicture*>(view->GetNode().Get<Visual>()->Item());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->childItems().empty());
    EXPECT_EQ(picture->GetNumber(), view->GetTile()->Index());
}

} // namespace

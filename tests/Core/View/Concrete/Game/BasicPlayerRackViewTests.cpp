/*
 * Plays the rack with simulated presses, drags and taps and checks where the tiles end up and
 * which requests go out. A test deals a hand, turns tiles or cells into screen points, moves the
 * pointer and lets the scene settle before it looks at the rack, the model or the log. A tile's
 * place is kept twice, as its cell in the rack and as the position of its node, and several tests
 * compare the two. Requests are only logged here, so no server answer ever changes the rack.
 */
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"

#include "Core/View/Concrete/Game/BasicPlayerPoolView.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TableBoardViewTest.h"
#include "Platform/Quick/ItemTouchArea.h"

namespace {

TEST_F(TableBoardViewTest, DraggingATileOntoTheOwnStackDiscardsIt)
{
    Deal(Hand);
    ASSERT_EQ(RackView()->GetTileViews().size(), 15u);
    TileView* nine = ViewOfTile(9);
    ASSERT_TRUE(nine);
    const auto stack = ThrowStack->GetStackView().Lock();
    // The stack is reached through its interface, and the reference cast gets at its node; a view
    // of another class would throw std::bad_cast here.
    const Vector3 stackAt = dynamic_cast<StackView&>(*stack).GetNode().Position();
    Drag(ScreenOf(*nine), ScreenOf(stackAt));
    EXPECT_THAT(Requests->Log, ElementsAre("throw 9"));
    EXPECT_EQ(RackView()->GetTileViews().size(), 14u);
    EXPECT_EQ(ThrowStack->Peek()->Id(), 9);
}

TEST_F(TableBoardViewTest, DroppingATileOnAnOccupiedCellInsertsItAndShiftsTheRow)
{
    Deal(Hand);
    // Read before the drag, because the drop changes it: tile 9 must end in the cell that tile 1
    // holds now.
    const Index2D before = CellOf(1);
    TileView* last = ViewOfTile(9);
    TileView* second = ViewOfTile(1);
    ASSERT_TRUE(last && second);
    Drag(ScreenOf(*last), ScreenOf(*second));
    EXPECT_EQ(CellOf(9), before) << "the dropped tile takes the cell";
    EXPECT_NE(CellOf(1), before) << "and its neighbour moves aside";
    EXPECT_THAT(Requests->Log, testing::IsEmpty());
    // The cell alone is not enough: the node must have arrived there as well, within a small
    // tolerance for floats.
    EXPECT_LT(Vector3::Distance(second->GetNode().LocalPosition(), RackView()->CellPosition(CellOf(1))), 1e-4f);
}

TEST_F(TableBoardViewTest, DoubleClickDiscardsAndARefusedDropGoesBackToItsCell)
{
    // Fourteen tiles and another position to play: the rack of a player whose turn is over.
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    Model->SetCurrentPlayingPosition(1);
    Rack->OnTurnEnded();
    TileView* five = ViewOfTile(5);
    const Vector3 home = five->GetNode().LocalPosition();
    const auto stack = ThrowStack->GetStackView().Lock();
    Drag(ScreenOf(*five), ScreenOf(dynamic_cast<StackView&>(*stack).GetNode().Position()));
    EXPECT_LT(Vector3::Distance(five->GetNode().LocalPosition(), home), 1e-4f) << "out of turn the tile comes back";
    EXPECT_THAT(Requests->Log, testing::IsEmpty());

    // The position and OnTileDrawn give the turn back, and the tile that was refused before is
    // thrown now.
    Model->SetCurrentPlayingPosition(0);
    Rack->OnTileDrawn();
    AdvanceSeconds(1);
    // Two taps with no wait between them make the double click. The point is worked out for each
    // tap, so the second follows the tile if the first has moved it.
    Tap(ScreenOf(*five));
    Tap(ScreenOf(*five));
    Settle(30);
    EXPECT_THAT(Requests->Log, ElementsAre("throw 5"));
}

TEST_F(TableBoardViewTest, ResizingTheWindowKeepsTheArrangement)
{
    Deal(Hand);
    std::vector<Index2D> cells;
    for (const int id : Hand)
        cells.push_back(CellOf(id));
    // One height and three widths, with 4:3 as the narrowest. After each change the cells must be
    // the old ones, while CellPosition is asked again, since the nodes have to follow it.
    for (const Vector2 size : {Vector2{1000, 750}, Vector2{1600, 750}, Vector2{1334, 750}}) {
        World().MainCamera().SetScreen(size);
        Settle(3);
        for (std::size_t index = 0; index < Hand.size(); ++index) {
            EXPECT_EQ(CellOf(Hand[index]), cells[index]);
            EXPECT_LT(Vector3::Distance(ViewOfTile(Hand[index])->GetNode().LocalPosition(),
                                        RackView()->CellPosition(cells[index])),
                      1e-4f);
        }
    }
    // Going away from 1334 x 750 and back must give the same scale; a factor applied on top of the
    // previous scale would drift.
    const float scale = RackView()->GetNode().LocalScale().X;
    World().MainCamera().SetScreen({1000, 750});
    Settle(3);
    World().MainCamera().SetScreen({1334, 750});
    Settle(3);
    EXPECT_FLOAT_EQ(RackView()->GetNode().LocalScale().X, scale) << "the same screen gives the same size";
}

TEST_F(TableBoardViewTest, WiderThanTwoByOneTheRackKeepsItsTwoByOneSizeSoItsLowerRowStaysOnTheScreen)
{
    Deal(Hand);
    // 1500 / 750 is exactly 2. The widths below give about 2.22 and 3, and both must keep the
    // scale measured here.
    World().MainCamera().SetScreen({1500, 750});
    Settle(3);
    const float twoByOne = RackView()->GetNode().LocalScale().X;
    ASSERT_LT(twoByOne, 1.f) << "at 2:1 the rack is narrowed to the screen";
    for (const Vector2 size : {Vector2{1667, 750}, Vector2{2250, 750}}) {
        World().MainCamera().SetScreen(size);
        Settle(3);
        EXPECT_FLOAT_EQ(RackView()->GetNode().LocalScale().X, twoByOne) << size.X << " x " << size.Y;
    }
}

TEST_F(TableBoardViewTest, BothSortsLayTheRackOut)
{
    Deal(Hand);
    RackView()->OnPairSortClicked();
    Settle(40);
    EXPECT_EQ(Model->LastSortType, TarvoSorter::SortType::Pair);
    // The pair sort ran first, so LastSortType has to change for the check below to pass.
    RackView()->OnRunSortClicked();
    Settle(40);
    EXPECT_EQ(Model->LastSortType, TarvoSorter::SortType::Regular);
    // The run of Red 1 2 3 4 lies together after the run sort.
    const Index2D one = CellOf(0);
    // Red 1, 2 and 3 have the ids 0, 1 and 2, so with Red 1 in column 4 the others must stand in
    // columns 5 and 6.
    EXPECT_EQ(CellOf(1).ColumnIndex, one.ColumnIndex + 1);
    EXPECT_EQ(CellOf(2).ColumnIndex, one.ColumnIndex + 2);
}

TEST_F(TableBoardViewTest, ALongPressLiftsTheWholeSetAndMovesItTogether)
{
    Deal(Hand);
    // The dealt rack lays Red 1 2 3 out as a run at the left of the top row.
    const Index2D one = CellOf(0);
    TileView* two = ViewOfTile(1);
    // The rack must count tile 1 as part of a set, or the long press has no set to lift.
    ASSERT_TRUE(Rack->TryToGetSet(two->GetTile()));
    const Vector2 from = ScreenOf(*two);
    World().Pointer().Press(from);
    // The pointer rests for 0.6 s without moving, and that turns the press into a lift of three
    // tiles.
    AdvanceSeconds(0.6);
    EXPECT_EQ(RackView()->MovingTileViews().size(), 3u) << "the set is lifted";
    ASSERT_FALSE(Rack->GetItemAt({10, 1}) || Rack->GetItemAt({11, 1}) || Rack->GetItemAt({12, 1}));
    // The pointer holds the middle tile of the run, so aiming at column 11 puts its neighbours in
    // 10 and 12, the cells just found empty.
    const Vector2 to = ScreenOf(RackView()->CellPosition({11, 1}));
    // Eight equal moves with a step after each; at step 4 the pointer is half way. Dividing by 8.f
    // matters: with integers the fraction would be 0 until the last step.
    for (int step = 1; step <= 8; ++step) {
        World().Pointer().Move(from + (to - from) * (step / 8.f));
        Step();
    }
    World().Pointer().Release(to);
    Settle(40);
    EXPECT_EQ(CellOf(0), (Index2D{10, 1}));
    EXPECT_EQ(CellOf(1), (Index2D{11, 1}));
    EXPECT_EQ(CellOf(2), (Index2D{12, 1})) << "the set moves whole";
    EXPECT_FALSE(Rack->GetItemAt(one)) << "and leaves its old cells";
}

TEST_F(TableBoardViewTest, ATileDroppedOnThePileWithAFullRackFinishes)
{
    Deal(Hand);
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    TileView* nine = ViewOfTile(9);
    // The finishing gesture: a press held a moment before the drag, so that a quick flick never ends the hand.
    const Vector2 from = ScreenOf(*nine);
    World().Pointer().Press(from);
    AdvanceSeconds(0.4);
    Drag(from, ScreenOf(pileView->GetNode().Position()));
    ASSERT_EQ(Requests->Log.size(), 1u);
    EXPECT_EQ(Requests->Log[0], "finish 9");
    EXPECT_TRUE(ViewOfTile(9)) << "the tile goes back to the rack until the server answers";
}

// One case: the flags prepare the rack and the model, Sent is the only request expected, and Name
// labels the test.
struct FirstTurnDrop
{
    const char* Name;
    bool HoldsTwin;
    bool ShownBefore;
    const char* Sent;
};

class FirstTurnPileDropTest : public TableBoardViewTest, public testing::WithParamInterface<FirstTurnDrop>
{};

TEST_P(FirstTurnPileDropTest, ATileOnThePileShowsTheIndicatorOnlyWithItsTwinOnTheRackAndOnceAndOtherwiseFinishes)
{
    // The indicator is the yellow 2 (40); the other deck's yellow 2 (92) is its twin.
    std::vector<int> rack = Hand;
    // The twin replaces a tile and is not added, so the rack holds the same number of tiles in
    // each case.
    if (GetParam().HoldsTwin)
        rack[0] = 92;
    Deal(rack);
    Model->IsTrumpTurn = true;
    if (GetParam().ShownBefore)
        Model->TrumpShowed(Model->MyPosition);
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    const Vector2 from = ScreenOf(*ViewOfTile(9));
    World().Pointer().Press(from);
    AdvanceSeconds(0.4);
    Drag(from, ScreenOf(pileView->GetNode().Position()));
    ASSERT_EQ(Requests->Log.size(), 1u);
    EXPECT_EQ(Requests->Log[0], GetParam().Sent);
}

// The show needs the twin on the rack and no earlier show. Only the second case has both, so only
// it sends trump. The names become part of the test names and must keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Racks, FirstTurnPileDropTest,
                         testing::Values(FirstTurnDrop{"WithoutTheTwin", false, false, "finish 9"},
                                         FirstTurnDrop{"WithTheTwin", true, false, "trump"},
                                         FirstTurnDrop{"AfterTheShow", true, true, "finish 9"}),
                         [](const testing::TestParamInfo<FirstTurnDrop>& info) { return info.param.Name; });

TEST_F(TableBoardViewTest, ResettingTheRackCancelsItsMovesAndForgetsTheSelection)
{
    Deal(Hand);
    TileView* five = ViewOfTile(5);
    Tap(ScreenOf(*five));
    Settle(20);
    ASSERT_EQ(RackView()->SelectedView().get(), five);
    // No time passes between this push and the reset, so the tile's move is still there to be
    // cancelled.
    RackView()->Push(Pool->GetTileView());
    RackView()->Reset();
    EXPECT_FALSE(RackView()->SelectedView());
    EXPECT_EQ(RackView()->RunningMoves(), 0u);
    EXPECT_TRUE(RackView()->GetTileViews().empty());
}

/// A screen point over the `index`th button of the rack, found by asking its touch area.
std::optional<Vector2> ButtonPoint(const BasicPlayerRackView& rack, std::size_t index)
{
    // Counts only children with a touch area, so index 1 is the second button even if other nodes
    // lie between.
    std::size_t seen = 0;
    for (const auto& child : rack.GetNode().Children()) {
        const auto* area = child->Get<ItemTouchArea>();
        if (!area)
            continue;
        if (seen++ != index)
            continue;
        // Tries a grid of 8 units, column by column from the left, so the first hit lies near the
        // button's left edge and the added 12 moves it inwards: a hit at (400, 96) gives (412,
        // 108). A button smaller than 8 either way could slip through the grid.
        for (float x = 0; x < Camera::ReferenceResolution.X; x += 8)
            for (float y = 0; y < Camera::ReferenceResolution.Y; y += 8)
                if (area->HitTest({x, y}))
                    return Vector2{x + 12, y + 12};
    }
    // Reached when there is no such button or no grid point hits it; callers assert before they
    // tap.
    return std::nullopt;
}

TEST_F(TableBoardViewTest, TappingTheSortButtonsSortsTheRack)
{
    Deal(Hand);
    // The buttons go by the order of the rack's child nodes: 1 is the pair sort, 0 the run sort.
    const auto pairButton = ButtonPoint(*RackView(), 1);
    ASSERT_TRUE(pairButton);
    Tap(*pairButton);
    Settle(40);
    EXPECT_EQ(Model->LastSortType, TarvoSorter::SortType::Pair);
    AdvanceSeconds(1);
    const auto runButton = ButtonPoint(*RackView(), 0);
    ASSERT_TRUE(runButton);
    Tap(*runButton);
    Settle(40);
    EXPECT_EQ(Model->LastSortType, TarvoSorter::SortType::Regular);
}

} // namespace

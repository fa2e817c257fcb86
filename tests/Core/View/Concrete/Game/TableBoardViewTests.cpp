#include "Core/View/Concrete/Game/TableBoardViewTest.h"

#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"
#include "Core/Preferences/PrefValue.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/DrawTileResponseCommand.h"
#include "Core/Remote/Game/Response/ThrowTileResponseCommand.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/BasicPlayerPoolView.h"
#include "Core/View/Concrete/Game/BasicRemoteRackView.h"
#include "Core/View/Concrete/Game/Chat/ChatView.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileMoveEvent.h"
#include "Core/View/Concrete/Vured/VuredGameEndPopup.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/StillCopy.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Support/MessageText.h"

#include <QQuickItem>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

TEST_F(TableBoardViewTest, DraggingThePilesTopTileDrawsItFaceDownUntilTheServerNamesIt)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    Rack->OnTurnEnded();
    Rack->OnTurnStarted();
    Model->ThrowTile(50, 0, false, 30);
    Settle();
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    ASSERT_TRUE(pileView);
    const auto top = pileView->TopTileView();
    ASSERT_TRUE(top);
    Drag(ScreenOf(*top), ScreenOf(RackView()->GetNode().Position() + Vector3{3, -0.6f, 0}));
    EXPECT_THAT(Requests->Log, ElementsAre("draw 1"));
    ASSERT_EQ(RackView()->GetTileViews().size(), 15u);
    EXPECT_TRUE(ViewOfTile(Tile::PooledTileId));
    EXPECT_TRUE(ViewOfTile(Tile::PooledTileId)->IsShowingBack());

    Model->PileCount -= 1;
    Model->PickTile(true, 33, 1, false);
    Settle();
    ASSERT_TRUE(ViewOfTile(33));
    EXPECT_FALSE(ViewOfTile(33)->IsShowingBack());
    EXPECT_FLOAT_EQ(ViewOfTile(33)->Transparency(), 0);
    EXPECT_FALSE(ViewOfTile(Tile::PooledTileId));
}

TEST_F(TableBoardViewTest, APressOnTheTileJustDrawnIsNoDoubleClickWithTheDrawingPress)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    Rack->OnTurnEnded();
    Rack->OnTurnStarted();
    Model->ThrowTile(50, 0, false, 30);
    Settle();
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    ASSERT_TRUE(pileView && pileView->TopTileView());
    const double drewAt = MainLoop::Time();
    Tap(ScreenOf(*pileView->TopTileView()));
    Model->PileCount -= 1;
    Model->PickTile(true, 33, 1, false);
    TileView* drawn = ViewOfTile(33);
    ASSERT_TRUE(drawn);
    for (int frame = 0; frame < 20 && !drawn->InputListener.Lock(); ++frame)
        Step();
    ASSERT_TRUE(drawn->InputListener.Lock()) << "the tile has landed in its cell";
    ASSERT_LE(MainLoop::Time() - drewAt, TileView::DoubleClickWindow.TotalSeconds());

    // Still within the double-click time of the press on the pile, the player grabs the drawn tile to place it.
    Drag(ScreenOf(*drawn), ScreenOf(RackView()->GetNode().Position() + Vector3{3, -0.6f, 0}));
    EXPECT_THAT(Requests->Log, ElementsAre("draw 1")) << "the drawn tile is not discarded";
    EXPECT_EQ(RackView()->GetTileViews().size(), 15u);
    EXPECT_TRUE(ViewOfTile(33));

    // Two presses on the tile where it lies still make a double click.
    AdvanceSeconds(1);
    Tap(ScreenOf(*ViewOfTile(33)));
    Tap(ScreenOf(*ViewOfTile(33)));
    Settle(30);
    EXPECT_THAT(Requests->Log, ElementsAre("draw 1", "throw 33"));
}

struct LaidTile
{
    int Id, Column, Row;
};

/// Fourteen tiles in sets with one-cell gaps between them; the first cell apart from every set is (4, 1).
constexpr LaidTile SetsWithGaps[] = {{0, 0, 0},   {1, 1, 0},  {2, 2, 0},  {3, 3, 0},  {13, 5, 0},
                                     {14, 6, 0},  {15, 7, 0}, {16, 8, 0}, {5, 10, 0}, {18, 11, 0},
                                     {31, 12, 0}, {26, 0, 1}, {27, 1, 1}, {29, 2, 1}};
constexpr Index2D FirstCellApart{4, 1};

/// The player holds `SetsWithGaps`, and it is his turn to draw.
class DrawIntoLaidRackTest : public TableBoardViewTest
{
protected:
    void DealLaidOut()
    {
        Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
        RackList laid(RackList::RackColumnCount, RackList::RackRowCount);
        for (const LaidTile& cell : SetsWithGaps)
            laid(cell.Column, cell.Row) = Rack->Grid().Find([&](const Tile& tile) { return tile.Id() == cell.Id; });
        Rack->ApplySort(laid);
        RackView()->RefreshPositionsByIndex();
        Rack->OnTurnEnded();
        Rack->OnTurnStarted();
        Model->ThrowTile(50, 0, false, 30);
        Settle();
        const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
        ASSERT_TRUE(pileView && pileView->TopTileView());
        PileTop = ScreenOf(*pileView->TopTileView());
    }
    /// The server names the tile drawn from the pile.
    void ReplyToTheDraw()
    {
        Model->PileCount -= 1;
        Model->PickTile(true, Drawn, 1, false);
    }
    Vector3 WorldOfCell(Index2D cell) const
    {
        const Node* parent = RackView()->GetNode().Parent();
        const Vector3 local = RackView()->CellPosition(cell);
        return parent ? parent->TransformPoint(local) : local;
    }
    /// Drags the pile's top tile to the cell in steps, as a finger would; `midway` runs halfway there.
    void DragFromThePileTo(Index2D cell, const std::function<void()>& midway = {})
    {
        const Vector2 target = ScreenOf(WorldOfCell(cell));
        constexpr int Steps = 8;
        World().Pointer().Press(PileTop);
        Step();
        for (int step = 1; step <= Steps; ++step) {
            World().Pointer().Move(PileTop + (target - PileTop) * (static_cast<float>(step) / Steps));
            Step();
            if (step == Steps / 2 && midway)
                midway();
        }
        World().Pointer().Release(target);
        Step();
    }
    /// Every tile but the drawn one is still in its own cell, or in the one given for it.
    void ExpectTheSetsUntouched(std::initializer_list<LaidTile> pushed = {}) const
    {
        for (LaidTile cell : SetsWithGaps) {
            for (const LaidTile& moved : pushed)
                if (moved.Id == cell.Id)
                    cell = moved;
            EXPECT_EQ(CellOf(cell.Id), (Index2D{cell.Column, cell.Row})) << "tile " << cell.Id << " is elsewhere";
        }
    }

    static constexpr int Drawn = 33;
    Vector2 PileTop;
};

// A tile drawn by a press on the pile glides to a cell apart from the player's sets, not into the first empty cell,
// which here is the gap between two of them: the two would then read as one set.
TEST_F(DrawIntoLaidRackTest, ATileDrawnByAPressLandsApartFromThePlayersSets)
{
    DealLaidOut();
    Tap(PileTop);
    ReplyToTheDraw();
    Settle(40);
    ASSERT_TRUE(ViewOfTile(Drawn));
    EXPECT_EQ(CellOf(Drawn), FirstCellApart);
    const Vector3 drawn = ViewOfTile(Drawn)->GetNode().Position();
    const float cellWidth = ViewOfTile(1)->GetNode().Position().X - ViewOfTile(0)->GetNode().Position().X;
    ASSERT_GT(cellWidth, 0);
    for (const LaidTile& cell : SetsWithGaps) {
        const Vector3 at = ViewOfTile(cell.Id)->GetNode().Position();
        if (std::abs(at.Y - drawn.Y) < cellWidth / 2)
            EXPECT_GT(std::abs(at.X - drawn.X), 1.5f * cellWidth) << "the drawn tile touches tile " << cell.Id;
    }
}

// The server may name the tile before the finger that pressed the pile is lifted: the press is still a draw, not a
// drop over the pile into the cell nearest to it, which would push a set aside.
TEST_F(DrawIntoLaidRackTest, APressOnThePileNamedBeforeItsReleaseStillLandsApartFromTheSets)
{
    DealLaidOut();
    World().Pointer().Press(PileTop);
    Step();
    ReplyToTheDraw();
    Step();
    World().Pointer().Release(PileTop);
    Settle(40);
    ASSERT_TRUE(ViewOfTile(Drawn));
    EXPECT_EQ(CellOf(Drawn), FirstCellApart);
    ExpectTheSetsUntouched();
}

/// Where the tile dragged off the pile is let go, and when the server names it.
struct DropCase
{
    const char* Name;
    Index2D Cell;
    enum class Reply { DuringTheDrag, OnTheRelease, AfterItLanded } When;
};

void PrintTo(const DropCase& drop, std::ostream* out)
{
    *out << drop.Name;
}

class DragFromThePileTest : public DrawIntoLaidRackTest, public testing::WithParamInterface<DropCase>
{};

// A tile dragged off the pile lands in the empty cell where it is let go, whether the server names it before the
// drop, at once after it or once it has landed, and not in the cell apart that it held while it was being dragged.
// The layout kept for a reconnection holds it there under its name.
TEST_P(DragFromThePileTest, TheDrawnTileLandsInTheEmptyCellWhereItIsLetGo)
{
    const DropCase& drop = GetParam();
    DealLaidOut();
    DragFromThePileTo(drop.Cell, [&] {
        if (drop.When == DropCase::Reply::DuringTheDrag)
            ReplyToTheDraw();
    });
    if (drop.When == DropCase::Reply::OnTheRelease)
        ReplyToTheDraw();
    Settle(40);
    if (drop.When == DropCase::Reply::AfterItLanded)
        ReplyToTheDraw();
    Settle(40);

    ASSERT_TRUE(ViewOfTile(Drawn));
    EXPECT_FALSE(ViewOfTile(Tile::PooledTileId));
    EXPECT_EQ(CellOf(Drawn), drop.Cell);
    EXPECT_LT(Vector3::Distance(ViewOfTile(Drawn)->GetNode().Position(), WorldOfCell(drop.Cell)), 0.01f)
        << "the tile is drawn away from its cell";
    ExpectTheSetsUntouched();
    const auto saved = Prefs->GetData("G0U10", RackLayoutMap{});
    ASSERT_TRUE(saved.contains(Drawn));
    EXPECT_EQ(saved.at(Drawn), std::pair(drop.Cell.ColumnIndex, drop.Cell.RowIndex));
    EXPECT_FALSE(saved.contains(Tile::PooledTileId));
}

INSTANTIATE_TEST_SUITE_P(
    DropsAndReplies, DragFromThePileTest,
    testing::Values(DropCase{"FarBottomNamedWhileDragged", {9, 1}, DropCase::Reply::DuringTheDrag},
                    DropCase{"FarBottomNamedOnRelease", {9, 1}, DropCase::Reply::OnTheRelease},
                    DropCase{"FarBottomNamedAfterLanding", {9, 1}, DropCase::Reply::AfterItLanded},
                    DropCase{"NextToASetNamedOnRelease", {3, 1}, DropCase::Reply::OnTheRelease},
                    DropCase{"NextToASetNamedAfterLanding", {3, 1}, DropCase::Reply::AfterItLanded},
                    DropCase{"TopRowGapNamedAfterLanding", {9, 0}, DropCase::Reply::AfterItLanded}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.Name); });

// Let go on an occupied cell before the server names it, the drawn tile takes that cell and pushes its neighbours
// towards the nearest gap, as any tile dropped there would.
TEST_F(DrawIntoLaidRackTest, ATileDrawnOntoAnOccupiedCellPushesItsNeighboursAside)
{
    DealLaidOut();
    DragFromThePileTo({1, 1});
    Settle(40);
    ReplyToTheDraw();
    Settle(40);
    EXPECT_EQ(CellOf(Drawn), (Index2D{1, 1}));
    ExpectTheSetsUntouched({{27, 2, 1}, {29, 3, 1}});
}

// Only the drag that draws the tile places it unnamed: picked up again in the rack, a face-down tile goes back.
TEST_F(DrawIntoLaidRackTest, AFaceDownTileMovedAgainInTheRackGoesBackToItsCell)
{
    DealLaidOut();
    DragFromThePileTo({9, 1});
    Settle(40);
    ASSERT_EQ(CellOf(Tile::PooledTileId), (Index2D{9, 1}));
    AdvanceSeconds(1);
    Drag(ScreenOf(*ViewOfTile(Tile::PooledTileId)), ScreenOf(WorldOfCell({6, 1})));
    EXPECT_EQ(CellOf(Tile::PooledTileId), (Index2D{9, 1}));
    EXPECT_LT(Vector3::Distance(ViewOfTile(Tile::PooledTileId)->GetNode().Position(), WorldOfCell({9, 1})), 0.01f);
}

/// On a slow connection the player's turn runs out at the server while it still shows here as his. He draws; then
/// come, in this order, the draw and the discard that the server made for him at the time-out, the other seat's turn,
/// and the answer to his own draw, which the server took as the draw of his next turn.
class TimedOutTurnTest : public DrawIntoLaidRackTest
{
protected:
    void Say(int id, std::string_view members)
    {
        const std::shared_ptr<IResponseCommand>& command = id == MessageId::DrawTile ? _draws : _discards;
        command->ExecuteCommand(MessageText(id, members));
    }
    /// The faces of the player's rack as drawn, sorted; a tile that shows its back counts as the face-down tile
    /// (no tile of this hand is wild).
    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (const auto& handle : RackView()->GetTileViews())
            if (const auto view = handle.Lock(); view && view->GetTile())
                shown.push_back(view->IsShowingBack() ? Tile::PooledTileId : view->GetTile()->Id());
        std::ranges::sort(shown);
        return shown;
    }
    std::vector<int> Grid() const
    {
        std::vector<int> ids;
        for (const TilePtr& tile : Rack->Grid())
            if (tile)
                ids.push_back(tile->Id());
        std::ranges::sort(ids);
        return ids;
    }
    std::vector<int> Held() const
    {
        std::vector<int> held = Model->TileIds;
        std::ranges::sort(held);
        return held;
    }
    bool Holds(int id) const { return std::ranges::find(Model->TileIds, id) != Model->TileIds.end(); }

    static constexpr int DrawnForHim = 51;
    static constexpr int Answered = 30;

private:
    std::shared_ptr<IResponseCommand> _draws = New<DrawTileResponseCommand>(Locator);
    std::shared_ptr<IResponseCommand> _discards = New<ThrowTileResponseCommand>(Locator);
};

/// He drags a tile off the pile. The parameter: the server's moves for him come while his finger still holds it.
class DrawAnsweredAfterATimedOutTurnTest : public TimedOutTurnTest, public testing::WithParamInterface<bool>
{};

TEST_P(DrawAnsweredAfterATimedOutTurnTest, TheAnsweredTileLandsFaceUpAndTheNextDrawIsNamedOnItsOwnTile)
{
    DealLaidOut();
    int rebuilt = 0;
    Model->OnIllegalState.AddForEventLifetime([&] { ++rebuilt; });
    const auto timedOut = [&] {
        Say(MessageId::DrawTile, R"({"resultCode":50,"from":1,"pileCount":74,"token":51})");
        Say(MessageId::ThrowTile, R"({"resultCode":50,"token":51,"from":0,"pileCount":74,"nextPos":1,"timer":25})");
    };
    DragFromThePileTo({9, 1}, GetParam() ? std::function<void()>(timedOut) : std::function<void()>());
    ASSERT_THAT(Requests->Log, ElementsAre("draw 1"));
    if (!GetParam())
        timedOut();
    Settle(20);
    const QString told = RackView()->Root()->property("noticeText").toString();
    EXPECT_FALSE(told.isEmpty()) << "nothing names the tile thrown for him";
    Say(MessageId::DrawTile, R"({"from":1,"pileCount":73,"token":107})");
    Say(MessageId::ThrowTile, R"({"token":21,"from":1,"pileCount":73,"nextPos":0,"timer":25})");
    Say(MessageId::DrawTile, R"({"from":1,"pileCount":72,"token":30})");
    Settle(60);

    EXPECT_EQ(RackView()->Root()->property("noticeText").toString().toStdString(), told.toStdString())
        << "the late answer to his draw, no move of his, took away the word of the thrown tile";
    ASSERT_TRUE(Holds(Answered));
    EXPECT_FALSE(Holds(DrawnForHim));
    EXPECT_EQ(Shown(), Held()) << "every tile the server says he holds shows its face, once";
    EXPECT_EQ(Grid(), Held());
    ASSERT_TRUE(ThrowStack->Peek());
    EXPECT_EQ(ThrowStack->Peek()->Id(), DrawnForHim) << "the tile thrown for him lies on his stack";
    EXPECT_TRUE(Rack->MayDiscard());
    EXPECT_EQ(rebuilt, 0) << "the rack is not rebuilt, which would sort away the player's sets";
    ExpectTheSetsUntouched();

    // His next turn: the tile he then drags off the pile is the one that the server's answer names.
    const auto stack = As<StackView>(ThrowStack->GetStackView().Lock());
    Drag(ScreenOf(*ViewOfTile(0)), ScreenOf(stack->GetNode().Position()));
    ASSERT_THAT(Requests->Log, ElementsAre("draw 1", "throw 0"));
    Say(MessageId::ThrowTile, R"({"token":0,"from":0,"pileCount":72,"nextPos":1,"timer":25})");
    Say(MessageId::DrawTile, R"({"from":1,"pileCount":71,"token":107})");
    Say(MessageId::ThrowTile, R"({"token":22,"from":1,"pileCount":71,"nextPos":0,"timer":25})");
    Settle(60);
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    ASSERT_TRUE(pileView && pileView->TopTileView());
    PileTop = ScreenOf(*pileView->TopTileView());
    DragFromThePileTo({9, 0});
    ASSERT_THAT(Requests->Log, ElementsAre("draw 1", "throw 0", "draw 1"));
    Say(MessageId::DrawTile, R"({"from":1,"pileCount":70,"token":33})");
    Settle(60);
    ASSERT_TRUE(Holds(Drawn));
    EXPECT_EQ(Shown(), Held());
    EXPECT_EQ(Grid(), Held());
    EXPECT_EQ(CellOf(Drawn), (Index2D{9, 0})) << "the name went to the tile dragged, not to the answered one";
    EXPECT_EQ(rebuilt, 0);
}

INSTANTIATE_TEST_SUITE_P(TimedOut, DrawAnsweredAfterATimedOutTurnTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WhileHeDrags" : "AfterHisDrag");
                         });

// He takes the top of his stack. The server, which drew from the pile for him, never saw that take: the tile goes back
// to the stack, and the answer gives him the tile that then lies on top of it.
TEST_F(TimedOutTurnTest, ATileTakenFromTheStackGoesBackAndTheAnswerBringsTheStacksNewTop)
{
    Model->SetStackTileIds(std::vector<std::vector<int>>{{}, {7}});
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    OwnStack->Fill({std::make_shared<Tile>(7, Indicator)});
    Rack->OnTurnEnded();
    Rack->OnTurnStarted();
    Settle();
    const auto stackView = As<StackView>(OwnStack->GetStackView().Lock());
    ASSERT_EQ(stackView->TileViews().size(), 1u);
    Drag(ScreenOf(*stackView->TileViews().back().Lock()),
         ScreenOf(RackView()->GetNode().Position() + Vector3{4, -0.6f, 0}));
    ASSERT_THAT(Requests->Log, ElementsAre("draw 0"));
    ASSERT_TRUE(ViewOfTile(7));

    Say(MessageId::DrawTile, R"({"resultCode":50,"from":1,"pileCount":74,"token":51})");
    Say(MessageId::ThrowTile, R"({"resultCode":50,"token":51,"from":0,"pileCount":74,"nextPos":1,"timer":25})");
    Settle(20);
    EXPECT_EQ(Shown(), Held()) << "the tile taken is back on the stack";
    const QString told = RackView()->Root()->property("noticeText").toString();
    EXPECT_FALSE(told.isEmpty()) << "nothing names the tile thrown for him";
    Say(MessageId::DrawTile, R"({"from":1,"pileCount":73,"token":107})");
    Say(MessageId::ThrowTile, R"({"token":21,"from":1,"pileCount":73,"nextPos":0,"timer":25})");
    Say(MessageId::DrawTile, R"({"from":0,"pileCount":73,"token":21})");
    Settle(60);
    EXPECT_EQ(RackView()->Root()->property("noticeText").toString().toStdString(), told.toStdString())
        << "the server's answer to his take, no move of his, took away the word of the thrown tile";

    ASSERT_TRUE(Holds(21));
    EXPECT_FALSE(Holds(7));
    EXPECT_EQ(Shown(), Held());
    EXPECT_EQ(Grid(), Held());
    std::vector<int> stacked;
    for (const TilePtr& tile : OwnStack->Tiles())
        stacked.push_back(tile->Id());
    EXPECT_THAT(stacked, ElementsAre(7));
    EXPECT_EQ(stackView->TileViews().size(), 1u);
    ASSERT_TRUE(ThrowStack->Peek());
    EXPECT_EQ(ThrowStack->Peek()->Id(), DrawnForHim);
    EXPECT_TRUE(Rack->MayDiscard());
}

TEST_F(TableBoardViewTest, TappingThePileBesideItsTopTileTellsWhyNoTileMayBeDrawn)
{
    Deal(Hand);
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    ASSERT_TRUE(pileView);
    const Vector2 beside = ScreenOf(pileView->GetNode().Position() + Vector3{0.7f, -0.5f, 0});
    ASSERT_FALSE(Util::Localized("alert_tile_already_picked").empty());
    Tap(beside);
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_tile_already_picked"));

    Rack->OnTurnEnded();
    Tap(beside);
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_not_your_turn"));
    EXPECT_TRUE(Requests->Log.empty()) << "a tap beside the tile draws nothing";
}

TEST_F(TableBoardViewTest, DraggingTheLeftStacksTopTileTakesIt)
{
    Model->SetStackTileIds(std::vector<std::vector<int>>{{}, {7}});
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    OwnStack->Fill({std::make_shared<Tile>(7, Indicator)});
    Rack->OnTurnEnded();
    Rack->OnTurnStarted();
    Settle();
    const auto stackView = As<StackView>(OwnStack->GetStackView().Lock());
    ASSERT_EQ(stackView->TileViews().size(), 1u);
    const auto top = stackView->TileViews().back().Lock();
    Drag(ScreenOf(*top), ScreenOf(RackView()->GetNode().Position() + Vector3{4, -0.6f, 0}));
    EXPECT_THAT(Requests->Log, ElementsAre("draw 0"));
    ASSERT_TRUE(ViewOfTile(7));
    EXPECT_TRUE(stackView->TileViews().empty());
    EXPECT_TRUE(Rack->MayDiscard());
}

TEST_F(TableBoardViewTest, ARefusedDiscardIsUndone)
{
    Deal(Hand);
    const auto stack = As<StackView>(ThrowStack->GetStackView().Lock());
    Drag(ScreenOf(*ViewOfTile(9)), ScreenOf(stack->GetNode().Position()));
    ASSERT_THAT(Requests->Log, ElementsAre("throw 9"));
    ASSERT_FALSE(ViewOfTile(9));

    Model->IllegalStateError();
    Settle(40);
    ASSERT_TRUE(ViewOfTile(9)) << "the rack is rebuilt from the model, which still holds the tile";
    EXPECT_EQ(RackView()->GetTileViews().size(), 15u);
    EXPECT_TRUE(Rack->MayDiscard());
}

TEST_F(TableBoardViewTest, ADrawMessageThatNamesNoTileLeavesNoExtraTileForTheRebuildAfterARefusedDiscard)
{
    Deal(Hand);
    const std::shared_ptr<IResponseCommand> draws = New<DrawTileResponseCommand>(Locator);
    const std::shared_ptr<IResponseCommand> discards = New<ThrowTileResponseCommand>(Locator);
    // A broken draw message of the player's turn, whose fields would all read as 0: tile 0 from the discards, and
    // an empty pile.
    EXPECT_THROW(draws->ExecuteCommand(MessageText(MessageId::DrawTile, R"({"tileId":"seven"})")),
                 Platform::JsonException);
    const auto stack = As<StackView>(ThrowStack->GetStackView().Lock());
    Drag(ScreenOf(*ViewOfTile(9)), ScreenOf(stack->GetNode().Position()));
    ASSERT_THAT(Requests->Log, ElementsAre("throw 9"));
    discards->ExecuteCommand(MessageText(MessageId::ThrowTile, R"({"resultCode":1})"));
    Settle(40);
    std::vector<int> shown;
    for (const auto& handle : RackView()->GetTileViews())
        if (const auto view = handle.Lock(); view && view->GetTile())
            shown.push_back(view->GetTile()->Id());
    std::ranges::sort(shown);
    std::vector<int> held = Hand;
    std::ranges::sort(held);
    EXPECT_EQ(shown, held) << "the rack is rebuilt with the fifteen tiles of the deal, tile 0 once";
    EXPECT_EQ(Model->PileCount, 104 - 28 - 1);
    EXPECT_TRUE(Rack->MayDiscard());
}

} // namespace

namespace {

TEST_F(TableBoardViewTest, ASortThatSawTheFaceDownTileIsDroppedWhenTheServerNamesIt)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    Rack->OnTurnEnded();
    Rack->OnTurnStarted();
    Model->ThrowTile(50, 0, false, 30);
    Settle();
    ASSERT_TRUE(Pile->TryToPushTileToPlayerRack(Pile->TopTile()));
    Settle(30);
    ASSERT_TRUE(Rack->Grid().Find([](const Tile& tile) { return tile.Id() == Tile::PooledTileId; }));

    RackView()->OnRunSortClicked();
    EXPECT_FALSE(RackView()->SortButtonsInteractable());
    Model->PileCount -= 1;
    Model->PickTile(true, 33, 1, false);
    Settle(5);
    EXPECT_FALSE(Rack->Grid().Find([](const Tile& tile) { return tile.Id() == Tile::PooledTileId; }))
        << "the result of the sort, made with the face-down tile, is not applied";
    EXPECT_TRUE(Rack->Grid().Find([](const Tile& tile) { return tile.Id() == 33; }));
    EXPECT_TRUE(RackView()->SortButtonsInteractable());
}

TEST_F(TableBoardViewTest, AnOpponentsDiscardFliesToHisStack)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    Model->SetCurrentPlayingPosition(1);
    Model->ThrowTile(44, 0, false, 30);
    Settle(60);
    const auto stack = As<StackView>(OwnStack->GetStackView().Lock());
    ASSERT_EQ(stack->TileViews().size(), 1u);
    const auto thrown = stack->TileViews().back().Lock();
    EXPECT_EQ(thrown->GetTile()->Id(), 44);
    EXPECT_LT(Vector3::Distance(thrown->GetNode().LocalPosition(), stack->GetNode().LocalPosition()), 1e-4f);
    EXPECT_EQ(OwnStack->Peek()->Id(), 44);
}

TEST_F(TableBoardViewTest, TheOpponentsRackAndThePilesBacksAreDrawnFromPicturesOfThemselvesWithTheirOwnLooks)
{
    // Only a shown window's items can be pictured.
    _window->Window().show();
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    const auto rack = Generator->GetGameLayoutParent()->GetInChildren<BasicRemoteRackView>();
    const auto pile = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    ASSERT_TRUE(rack && pile);
    for (const QQuickItem* root : {rack->Root(), pile->Root()}) {
        auto* copy = root->findChild<StillCopy*>();
        ASSERT_NE(copy, nullptr);
        for (int drawing = 0; drawing < 8 && !copy->IsShown(); ++drawing) {
            static_cast<void>(_window->Grab());
            Step();
        }
        ASSERT_TRUE(copy->IsShown()) << "the table lays its pieces on whole pixels of the window";
        EXPECT_FALSE(copy->Source()->isVisible()) << "the renderer walks none of the pieces beneath the picture";
        const QRect box = copy->mapRectToScene(copy->boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
        const QImage copied = _window->Grab().copy(box);
        copy->retake();
        ASSERT_TRUE(copy->Source()->isVisible());
        EXPECT_LE(Compare(_window->Grab().copy(box), copied, 0).Worst, 2);
    }
}

TEST_F(TableBoardViewTest, OnlyTheTopTileOfAStackDrawsItsFaceAndADiscardCoversItOnceItHasLanded)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    OwnStack->Fill({std::make_shared<Tile>(7, Indicator), std::make_shared<Tile>(8, Indicator),
                    std::make_shared<Tile>(20, Indicator)});
    Settle();
    const auto stack = As<StackView>(OwnStack->GetStackView().Lock());
    const auto covered = [&] {
        std::string shown;
        for (const auto& handle : stack->TileViews()) {
            const auto view = handle.Lock();
            EXPECT_EQ(view->Root()->property("covered").toBool(), view->IsCovered());
            shown += view->IsCovered() ? "_" : std::to_string(view->GetTile()->Id());
            shown += ' ';
        }
        return shown;
    };
    EXPECT_EQ(covered(), "_ _ 20 ");

    Model->SetCurrentPlayingPosition(1);
    Model->ThrowTile(44, 0, false, 30);
    Settle(2);
    EXPECT_EQ(covered(), "_ _ 20 44 ") << "the top shows while a discard glides onto it";
    Settle(60);
    EXPECT_EQ(covered(), "_ _ _ 44 ");

    Model->SetStackTileIds(std::vector<std::vector<int>>{{}, {7, 8, 20, 44}});
    Model->SetCurrentPlayingPosition(0);
    Rack->OnTurnEnded();
    Rack->OnTurnStarted();
    Settle();
    const auto taken = stack->TileViews().back().Lock();
    Drag(ScreenOf(*taken), ScreenOf(RackView()->GetNode().Position() + Vector3{4, -0.6f, 0}));
    ASSERT_THAT(Requests->Log, ElementsAre("draw 0"));
    EXPECT_EQ(covered(), "_ _ 20 ") << "the tile beneath shows as soon as the top is taken";
    EXPECT_FALSE(taken->IsCovered());
}

/// A move that neither ends nor can be told to.
class Stuck final : public QueueableEvent<>
{
public:
    void Execute() override {}
};

/// The player has discarded and the opponent's turn has begun; the opponent then draws from the pile and discards
/// tile 44 at once, the server's way of a quick player: its discard queues behind the tile that glides into its rack.
class DiscardAndTurnTest : public TableBoardViewTest
{
protected:
    static constexpr int Thrown = 44;

    /// `stuck`: a move that never ends holds the opponent's queue first.
    void OpponentDrawsAndDiscardsAtOnce(bool stuck = false)
    {
        Deal(Hand);
        if (stuck)
            Opponent->RunTileMoveEvent(New<Stuck>());
        TileView* nine = ViewOfTile(9);
        ASSERT_TRUE(nine);
        Drag(ScreenOf(*nine), ScreenOf(As<StackView>(ThrowStack->GetStackView().Lock())->GetNode().Position()));
        Model->ThrowTile(9, 1, false, 30);
        Settle(10);
        Turns->OnTurnStarted.AddForEventLifetime([this](int seat, int, TimeSpan late) {
            const auto top = Stack().TileViews().empty() ? nullptr : Stack().TileViews().back().Lock();
            const bool landed =
                top && top->GetTile()->Id() == Thrown &&
                Vector3::Distance(top->GetNode().LocalPosition(), Stack().GetNode().LocalPosition()) < 1e-4f;
            Starts.push_back("seat " + std::to_string(seat) + ", discard " + (landed ? "on its stack" : "away") +
                             (late > TimeSpan::Zero() ? ", late" : ""));
        });
        Model->PickTile(true, Tile::PooledTileId, 1, false);
        Model->ThrowTile(Thrown, 0, false, 30);
    }

    StackView& Stack() const { return dynamic_cast<StackView&>(*OwnStack->GetStackView().Lock()); }

    std::vector<std::string> Starts;
};

TEST_F(DiscardAndTurnTest, ATurnBeginsOnceThePreviousDiscardLiesOnTheStackThatTheSeatTakesFrom)
{
    OpponentDrawsAndDiscardsAtOnce();
    EXPECT_TRUE(Turns->IsWaiting());
    EXPECT_FALSE(Rack->MayDraw()) << "the draw waits with the turn";
    Settle(15);
    EXPECT_TRUE(Starts.empty()) << "the opponent's draw still glides into his rack";

    ASSERT_TRUE(RunUntil([&] { return !Starts.empty(); }, TimeSpan::FromSeconds(3)));
    EXPECT_THAT(Starts, ElementsAre("seat 0, discard on its stack, late"));
    EXPECT_TRUE(Rack->MayDraw());
    EXPECT_TRUE(Rack->OnTurn());
}

TEST_F(DiscardAndTurnTest, WhatTheServerSaysNextLandsTheDiscardAndBeginsTheTurnFirst)
{
    OpponentDrawsAndDiscardsAtOnce();
    // The player's turn ran out on the server before it showed here: the server draws for the player.
    Model->PickTile(true, 50, 0, true);
    EXPECT_THAT(Starts, ElementsAre("seat 0, discard on its stack"));
    EXPECT_FALSE(Turns->IsWaiting());
    EXPECT_EQ(OwnStack->Peek()->Id(), Thrown);
    Settle(60);
    EXPECT_TRUE(ViewOfTile(50)) << "the server's draw reaches the opened rack";
}

TEST_F(DiscardAndTurnTest, ATurnHeldByAMoveThatNeverEndsBeginsAfterTheLongestWait)
{
    OpponentDrawsAndDiscardsAtOnce(true);
    Settle(4);
    Model->PickTile(true, 50, 0, true);
    EXPECT_THAT(Starts, ElementsAre("seat 0, discard away, late"))
        << "a later message begins the turn even when the discard cannot land";

    Model->ThrowTile(50, 1, true, 30);
    Settle(4);
    Starts.clear();
    Model->PickTile(true, Tile::PooledTileId, 1, false);
    Model->ThrowTile(Thrown + 1, 0, false, 30);
    Settle(4);
    EXPECT_TRUE(Starts.empty());
    ASSERT_TRUE(RunUntil([&] { return !Starts.empty(); }, TableTurns::LongestWait + TimeSpan::FromSeconds(1)));
    EXPECT_FALSE(Turns->IsWaiting());
    EXPECT_TRUE(Rack->MayDraw());
}

} // namespace

namespace {

/// Where the multiplier of a Vured table's HUD stands.
class MultiplierSpot final : public IVuredTileAnimationView
{
public:
    void SetMultiplier(int multiplier, bool) override { Shown = multiplier; }
    std::optional<Vector3> MultiplierWorldPosition() const override { return Vector3{-3, 3, 0}; }
    int Shown = 0;
};

/// The same board at a Vured table: the indicator is 40 (a yellow 2), so the threes are its Vured tiles.
class VuredBoardViewTest : public TableBoardViewTest
{
protected:
    VuredBoardViewTest() : TableBoardViewTest(ActiveGameModel::GameMode::Vured) {}

    static bool ShowsVuredFace(const TileView& view)
    {
        return view.GetNode().Get<Visual>()->Item()->property("vured").toBool();
    }
    static bool HasCopy(const TileView& view)
    {
        const auto& children = view.GetNode().Children();
        return std::ranges::any_of(
            children, [](const auto& child) { return child->Name() == "temp" && !child->IsDestroyPending(); });
    }
    StackView& Stack() const { return dynamic_cast<StackView&>(*ThrowStack->GetStackView().Lock()); }
    static TileSetPtr SetOf(const std::vector<int>& ids)
    {
        std::vector<TilePtr> list;
        for (const int id : ids)
            list.push_back(std::make_shared<Tile>(id, Indicator));
        return std::make_shared<TileSet>(std::move(list), Indicator);
    }

    std::shared_ptr<MultiplierSpot> Spot = New<MultiplierSpot>();
    std::shared_ptr<VuredAnimationManager> Animations = New<VuredAnimationManager>(Model, VuredTiles);
};

TEST_F(VuredBoardViewTest, ADiscardedVuredTileLandsAndSendsItsStarToTheMultiplier)
{
    Deal(Hand);
    TileView* three = ViewOfTile(2);
    ASSERT_TRUE(three && ViewOfTile(9));
    EXPECT_TRUE(three->IsVuredTile());
    EXPECT_TRUE(ShowsVuredFace(*three));
    EXPECT_FALSE(ViewOfTile(9)->IsVuredTile());
    Animations->SetUIView(Handle<IVuredTileAnimationView>(Spot));
    Animations->Initialize({}, {ThrowStack->GetStackView(), {}, {}, {}});
    Model->Multiplier = 1;
    int landed = 0;
    Stack().OnVuredTileThrown.AddForEventLifetime(Spot.get(), [&](const TileViewHandle&, int tile) {
        EXPECT_EQ(tile, 2);
        ++landed;
    });

    Drag(ScreenOf(*three), ScreenOf(Stack().GetNode().Position()), 8);
    ASSERT_THAT(Requests->Log, ElementsAre("throw 2"));
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Model->Multiplier, 2) << "the landed tile is spent";
    EXPECT_TRUE(three->IsStarFlying());
    EXPECT_EQ(Spot->Shown, 0) << "the digits wait for the star";
    EXPECT_TRUE(HasCopy(*three));
    EXPECT_FALSE(ShowsVuredFace(*three)) << "under the fading copy the tile shows its plain face";

    AdvanceSeconds(3);
    Settle();
    EXPECT_EQ(Spot->Shown, 2);
    const Node* star = three->GetNode().Find("star");
    ASSERT_TRUE(star);
    EXPECT_FALSE(three->IsStarFlying());
    EXPECT_FALSE(HasCopy(*three)) << "the copy goes when the flight ends";
    EXPECT_FALSE(star->ActiveSelf());
}

// The star of a played Vured tile comes up on the tile's star badge, no larger than the badge, which leaves the
// numeral in sight, and only grows to its own size in flight: it never stands over the middle of the tile.
TEST_F(VuredBoardViewTest, APlayedVuredTilesStarComesUpOnItsBadgeClearOfTheNumeralThenGrowsInFlight)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->SetTile(std::make_shared<Tile>(15, Indicator));
    ASSERT_TRUE(view->IsVuredTile());
    view->TriggerVuredAnimation({0, 3, 0});
    const Node* star = view->GetNode().Find("star");
    ASSERT_TRUE(star);
    // Checked at 0.1 s, 0.6 s and 1.2 s: while it fades in, and while the tile's Vured face fades under it. The star
    // is 1.2 units wide at its own size.
    ASSERT_LT(1.2, (TileView::StarFadeIn + TileView::VuredFaceFade).TotalSeconds());
    for (const double step : {0.1, 0.5, 0.6}) {
        Advance(TimeSpan::FromSeconds(step));
        EXPECT_LT(Vector3::Distance(star->LocalPosition(), TileView::BadgeStar), 1e-3f) << step;
        EXPECT_LE(1.2f * star->LocalScale().X, TileView::BadgeWidth + 0.01f) << "larger than the badge, " << step;
    }
    Advance(TileView::StarFlight + TimeSpan::FromSeconds(0.1));
    EXPECT_NEAR(star->LocalScale().X, 1, 1e-3f) << "the star has its own size by the time it reaches the digits";
}

TEST_F(VuredBoardViewTest, ResettingTheViewMidFlightRemovesTheCopyAndTheStar)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->SetTile(std::make_shared<Tile>(15, Indicator));
    ASSERT_TRUE(view->IsVuredTile());
    bool completed = false;
    view->TriggerVuredAnimation({0, 3, 0}, [&] { completed = true; });
    ASSERT_TRUE(HasCopy(*view));
    Pool->AddToPool(view);
    Settle();
    EXPECT_FALSE(HasCopy(*view));
    EXPECT_FALSE(view->IsStarFlying());
    EXPECT_FALSE(view->GetNode().Find("star")->ActiveSelf());
    AdvanceSeconds(3);
    Settle();
    EXPECT_FALSE(completed) << "a flight cut short by the pool reports nothing";

    // Each flight makes one copy, however often the view flies, and the star reaches the target before it fades.
    const auto again = Pool->GetTileView().Lock();
    again->SetTile(std::make_shared<Tile>(15, Indicator));
    again->TriggerVuredAnimation({0, 3, 0});
    again->TriggerVuredAnimation({0, 3, 0});
    EXPECT_EQ(
        std::ranges::count_if(again->GetNode().Children(),
                              [](const auto& child) { return child->Name() == "temp" && !child->IsDestroyPending(); }),
        1);
    Advance(TileView::StarFadeIn + TileView::VuredFaceFade + TileView::StarFlight + TimeSpan::FromSeconds(0.02));
    EXPECT_LT(Vector3::Distance(again->GetNode().Find("star")->Position(), Vector3{0, 3, 0}), 1e-3f);
}

TEST_F(VuredBoardViewTest, AHandThatEndsWhileAVuredTileFliesToTheStackRaisesNoStar)
{
    Deal(Hand);
    int landed = 0;
    Stack().OnVuredTileThrown.AddForEventLifetime(Spot.get(), [&](const TileViewHandle&, int) { ++landed; });
    const auto view = Pool->GetTileView().Lock();
    view->SetTile(std::make_shared<Tile>(28, Indicator));
    ASSERT_TRUE(view->IsVuredTile());
    const auto move = Stack().GetPushCommand(view);
    move->Execute();
    Stack().Reset();
    Settle();
    EXPECT_EQ(landed, 0);
    EXPECT_FALSE(view->GetTile());
}

TEST_F(VuredBoardViewTest, ARebuiltStacksTopTileIsSpent)
{
    Deal(Hand);
    ThrowStack->Fill({std::make_shared<Tile>(41, Indicator)});
    Tile sameFace(41, Indicator);
    VuredTiles->SetIsVured(sameFace);
    EXPECT_FALSE(sameFace.IsVured());
    Tile other(28, Indicator);
    VuredTiles->SetIsVured(other);
    EXPECT_TRUE(other.IsVured());
}

TEST_F(VuredBoardViewTest, AtTheEndTheRackShrinksForTheFinishingTileAndTheNextHandGetsItsSizeBack)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    const auto view = RackView();
    const Vector3 scale = view->GetNode().LocalScale();
    Rack->Reset();
    Rack->AddTilesForGameEnd({SetOf({0, 1, 2}), SetOf({13, 14, 15})}, std::make_shared<Tile>(16, Indicator));
    Settle();
    EXPECT_FLOAT_EQ(view->GetNode().LocalScale().X, scale.X * 0.8f);
    EXPECT_EQ(view->GetTileViews().size(), 6u);
    const auto last = view->GetLastThrownTileView().Lock();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GetTile()->Id(), 16);
    EXPECT_FALSE(last->InputEnabled());
    for (const auto& handle : view->GetTileViews())
        EXPECT_LT(handle.Lock()->GetNode().LocalPosition().X, last->GetNode().LocalPosition().X)
            << "the finishing tile stands right of the hand";

    // Another hand at the same table must not shrink the rack further.
    Rack->Reset();
    EXPECT_FLOAT_EQ(view->GetNode().LocalScale().X, scale.X);
    EXPECT_FALSE(view->GetLastThrownTileView().Lock());
    EXPECT_FALSE(last->GetTile()) << "the finishing tile's view went back to the pool";
}

TEST_F(VuredBoardViewTest, TheEndPopupSendsAStarFromEachVuredTileOfTheLaidOutHandThenShowsTheServersCount)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    Animations->Initialize(Handle<IPlayerRackView>(RackView()), {ThrowStack->GetStackView(), {}, {}, {}});
    std::vector<TileViewHandle> handed;
    TileViewHandle handedLast;
    Animations->TilesOfGameEndAction.AddForEventLifetime(
        Spot.get(), [&](const std::vector<TileViewHandle>& tiles, const TileViewHandle& last) {
            handed = tiles;
            handedLast = last;
        });
    // Two threes in the hand and the wild yellow three to finish: three stars, the last counting two.
    Rack->Reset();
    Rack->AddTilesForGameEnd({SetOf({0, 1, 2}), SetOf({13, 14, 15})}, std::make_shared<Tile>(41, Indicator));
    Settle();
    ASSERT_EQ(handed.size(), 6u);
    ASSERT_TRUE(handedLast.Lock());
    EXPECT_EQ(handedLast.Lock()->GetTile()->Id(), 41);

    const auto popup = As<VuredGameEndPopup>(Await(Generator->GetView(ViewName::VuredEndGamePopup, LayerName::MiddleUI,
                                                                      0, ViewType::Of<IVuredGameEndPopup>()))
                                                 .View.Lock());
    ASSERT_TRUE(popup);
    Model->Multiplier = 3;
    static_cast<void>(popup->Show());
    popup->Initialize(handed, handedLast, {{"Ayşe", "+1.000", "+10 XP", {}}}, 3,
                      Handle<IVuredAnimationManager>(Animations), false, 9);
    Step(5);
    EXPECT_EQ(popup->ShownMultiplier(), 3);
    EXPECT_EQ(Model->Multiplier, 3) << "no star leaves before the popup has opened";

    ASSERT_TRUE(RunUntil([&] { return Model->Multiplier == 7; }, TimeSpan::FromSeconds(2)))
        << "each star spends its tile as it leaves, the wild tile counting two";
    EXPECT_EQ(popup->StarsInFlight(), 3);
    EXPECT_EQ(popup->ShownMultiplier(), 3) << "the digits wait for the stars";
    EXPECT_EQ(std::ranges::count_if(handed, [](const TileViewHandle& tile) { return tile.Lock()->IsStarFlying(); }), 2)
        << "the threes of the hand, not the others";
    EXPECT_TRUE(handedLast.Lock()->IsStarFlying());

    std::vector<int> shown{popup->ShownMultiplier()};
    ASSERT_TRUE(RunUntil(
        [&] {
            if (shown.back() != popup->ShownMultiplier())
                shown.push_back(popup->ShownMultiplier());
            return popup->StarsInFlight() == 0;
        },
        TimeSpan::FromSeconds(4)));
    Step();
    EXPECT_THAT(shown, ElementsAre(3, 4, 5, 9)) << "up as each star lands, and the last brings the server's count";
    EXPECT_EQ(popup->ShownMultiplier(), 9);

    // A winning hand without a Vured tile flies nothing and shows the server's count at once.
    std::vector<TileViewHandle> plain;
    std::ranges::copy_if(handed, std::back_inserter(plain),
                         [](const TileViewHandle& tile) { return !tile.Lock()->IsVuredTile(); });
    ASSERT_EQ(plain.size(), 4u);
    popup->Initialize(plain, {}, {}, 7, Handle<IVuredAnimationManager>(Animations), false, 8);
    EXPECT_EQ(popup->ShownMultiplier(), 8);
    EXPECT_EQ(Model->Multiplier, 7);
}

/// What the open chat reads and sends.
class SentLines final : public IChatListener
{
public:
    const std::vector<ChatMessageModel>& GetMessageList() const override { return Lines; }
    std::vector<TablePlayerPtr> GetSpectators() const override { return {}; }
    void SendChatMessage(const std::string& message) override { Sent.push_back(message); }
    void OnCloseButtonPressed() override {}

    std::vector<ChatMessageModel> Lines;
    std::vector<std::string> Sent;
};

/// The boxes on the window where the item and what it holds are drawn or take presses (`takers`, beside Qt's own
/// mouse areas): each item shown, cut by the screen and by the clipping items around it. An item that only holds
/// others counts for nothing itself.
void CollectBoxes(const QQuickItem& item, QRectF clip, const std::set<const QQuickItem*>& takers,
                  std::vector<QRectF>& boxes)
{
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    if (item.clip())
        clip &= box;
    box &= clip;
    const bool counts = item.flags().testFlag(QQuickItem::ItemHasContents) || item.inherits("QQuickMouseArea") ||
                        takers.contains(&item);
    if (counts && box.width() > 0 && box.height() > 0)
        boxes.push_back(box);
    for (const QQuickItem* child : item.childItems())
        CollectBoxes(*child, clip, takers, boxes);
}

/// The table chat opened over the dealt board, as the game context loads it.
class ChatOverTheBoardTest : public TableBoardViewTest
{
protected:
    ChatOverTheBoardTest()
    {
        Provide<Localization>(_packagedTexts);
        _chatViews = New<ViewGenerator>(*_factory, TablePopupViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        Deal(Hand);
        const ViewData data =
            Await(_chatViews->GetView(ViewName::ChatView, LayerName::MiddleUI, 1, ViewType::Of<IChatView>()));
        Chat = As<ChatView>(data.View.Lock());
        Chat->SetListener(Lines, nullptr);
        Await(Chat->Show());
    }
    ~ChatOverTheBoardTest() override { Chat->Dispose(); }

    /// The screen that the camera shows, on the window.
    QRectF Screen() const
    {
        const Vector2 size = World().MainCamera().ScreenSize();
        return {0, 0, size.X, size.Y};
    }
    std::vector<QRectF> BoxesOf(const QQuickItem& item) const
    {
        std::set<const QQuickItem*> takers;
        for (const ItemTouchArea* area : Scene::Current().FindAll<ItemTouchArea>())
            takers.insert(area->Item());
        std::vector<QRectF> boxes;
        CollectBoxes(item, Screen(), takers, boxes);
        return boxes;
    }
    /// A point of the layout parent's space on the window, y down.
    QPointF OnWindow(Vector3 local) const
    {
        const Node* parent = RackView()->GetNode().Parent();
        const Vector2 screen = ScreenOf(parent ? parent->TransformPoint(local) : local);
        return {screen.X, World().MainCamera().ScreenSize().Y - screen.Y};
    }
    /// What the player must reach during his turn, each piece by its name with its boxes on the window.
    std::vector<std::pair<std::string, std::vector<QRectF>>> Pieces() const
    {
        std::vector<std::pair<std::string, std::vector<QRectF>>> pieces;
        const Vector2 size = RackView()->CellSize();
        for (int row = 0; row < BasicPlayerRackView::RowCount; ++row)
            for (int column = 0; column < BasicPlayerRackView::ColumnCount; ++column) {
                const Vector3 middle = RackView()->CellPosition({column, row});
                const QPointF corner = OnWindow(middle + Vector3{-size.X / 2, size.Y / 2, 0});
                const QPointF across = OnWindow(middle + Vector3{size.X / 2, -size.Y / 2, 0});
                pieces.push_back({"cell " + std::to_string(column) + "," + std::to_string(row),
                                  {QRectF(corner, across).normalized()}});
            }
        pieces.push_back({"the double button", BoxesOf(FieldOf(*RackView()->Root(), "doubleButton"))});
        const auto pile = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
        pieces.push_back({"the pile and its indicator", BoxesOf(*pile->Root())});
        pieces.push_back({"the discard stack", BoxesOf(*As<StackView>(ThrowStack->GetStackView().Lock())->Root())});
        return pieces;
    }
    /// The pieces that the chat's items lie on, by name.
    std::set<std::string> Covered() const
    {
        std::set<std::string> covered;
        const std::vector<QRectF> chat = BoxesOf(FieldOf(*Chat->Root(), "panel"));
        for (const auto& [name, boxes] : Pieces())
            for (const QRectF& box : boxes)
                for (const QRectF& part : chat)
                    if (const QRectF both = box & part; both.width() > 0.5 && both.height() > 0.5)
                        covered.insert(name);
        return covered;
    }
    void TapMiddleOf(const char* field)
    {
        const QQuickItem& item = FieldOf(*Chat->Root(), field);
        const QPointF middle = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        Tap({static_cast<float>(middle.x()), World().MainCamera().ScreenSize().Y - static_cast<float>(middle.y())});
    }

    std::shared_ptr<Localization> _packagedTexts =
        std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts");
    std::shared_ptr<ViewGenerator> _chatViews;
    std::shared_ptr<SentLines> Lines = New<SentLines>();
    std::shared_ptr<ChatView> Chat;
};

// During his turn the player opens the chat and still reaches every cell of his rack, the double button, the pile and
// his discard stack, with the lines or the phrases showing; and a phrase pressed in the panel goes to the table.
TEST_F(ChatOverTheBoardTest, TheOpenChatLiesOnNoCellDoubleButtonPileOrDiscardStackAndSendsAPhraseFromThePanel)
{
    struct Case
    {
        const char* Shape;
        Vector2 Pixels;
        const char* Language;
        const char* Phrase;
    };
    for (const Case& c : {Case{"4:3", {1000, 750}, "en", "Hello!"}, Case{"16:9", {1334, 750}, "tr", "Merhaba!"},
                          Case{"20:9", {1667, 750}, "en", "Hello!"}, Case{"4:3", {1000, 750}, "tr", "Merhaba!"},
                          Case{"20:9", {1667, 750}, "tr", "Merhaba!"}, Case{"16:9", {1334, 750}, "en", "Hello!"}}) {
        SCOPED_TRACE(std::string(c.Shape) + " in " + c.Language);
        _packagedTexts->SetCurrentLanguageCode(c.Language);
        World().MainCamera().SetScreen(c.Pixels);
        Settle();
        Lines->Sent.clear();
        Chat->SetActive(true);
        AdvanceSeconds(0.5);
        ASSERT_TRUE(FieldOf(*Chat->Root(), "messageList").isVisible()) << "the panel opens on the lines";
        EXPECT_THAT(Covered(), testing::IsEmpty()) << "with the lines showing";

        TapMiddleOf("phraseToggle");
        ASSERT_TRUE(Chat->ArePhrasesShown()) << "the phrase button shows no phrases";
        EXPECT_TRUE(FieldOf(*Chat->Root(), "phrase0").isVisible());
        EXPECT_FALSE(FieldOf(*Chat->Root(), "messageList").isVisible()) << "the phrases stand in the lines' place";
        EXPECT_THAT(Covered(), testing::IsEmpty()) << "with the phrases showing";
        // Pressed again, the button shows the lines; once more, the phrases, and a phrase pressed goes.
        TapMiddleOf("phraseToggle");
        EXPECT_FALSE(Chat->ArePhrasesShown());
        TapMiddleOf("phraseToggle");
        TapMiddleOf("phrase0");
        EXPECT_EQ(Lines->Sent, std::vector<std::string>{c.Phrase});
        EXPECT_FALSE(Chat->ArePhrasesShown()) << "a phrase sent leaves the phrases up";
        EXPECT_TRUE(FieldOf(*Chat->Root(), "messageList").isVisible());

        Chat->SetActive(false);
        AdvanceSeconds(3);
    }
}

} // namespace

#include "Core/Contexts/ContextType.h"
#include "Core/Controller/Concrete/Game/BasicPlayerPool.h"
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"
#include "Core/Controller/Concrete/Game/BasicPlayerStack.h"
#include "Core/Controller/Concrete/Game/CornerStackController.h"
#include "Core/Controller/Concrete/Game/PoolPile.h"
#include "Core/Controller/Concrete/Game/SeatRackController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/TableRequestRecorder.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/BasicPlayerPoolView.h"
#include "Core/View/Concrete/Game/GameBoardViews.h"
#include "Core/View/Concrete/Game/PlayerRackView.h"
#include "Core/View/Concrete/Game/PoolView.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileMoveEvent.h"
#include "Core/View/Concrete/Game/TilePool.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Concrete/Vured/VuredGameEndPopup.h"
#include "Core/View/Concrete/Vured/VuredViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/SceneWindow.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"
#include "Support/TemporaryFolder.h"

#include <algorithm>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using namespace Platform;
using testing::ElementsAre;

namespace {

using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;

/// The table board of a seated player at seat 0 and an opponent at seat 1, with its real views on the offscreen
/// window, linked as the game context links it, and driven by injected pointer events.
class TableBoardViewTest : public QuickTest
{
protected:
    explicit TableBoardViewTest(ActiveGameModel::GameMode mode = ActiveGameModel::GameMode::Default)
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(std::make_shared<Localization>(_texts.Path()));
        _bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        _bottom->SetTag(CanvasFactory::DefaultCanvasTag);
        _factory = &_scene->Add<CanvasFactory>(*_bottom);
        std::vector<ViewRefPair> views = GameBoardViews();
        for (ViewRefPair& view : VuredViews())
            views.push_back(std::move(view));
        Generator = New<ViewGenerator>(*_factory, std::move(views), std::vector<ThemeViewRefPair>{}, *_layout);
        Locator->Add<IViewGenerator>(Generator);
        Locator->Add(Model);
        Locator->Add(InfoBar);
        Locator->Add(New<UserModel>());
        Locator->Add<IPrefs>(New<MemoryPrefs>());
        Locator->Add<IRequestService>(Requests);
        Locator->Add(Turns);
        Model->GameType = mode;
        if (mode == ActiveGameModel::GameMode::Vured) {
            VuredTiles = New<VuredTileHelper>(Model);
            Locator->Add(VuredTiles);
        }
        Pool = New<TilePool>(Generator, Model, VuredTiles);
        Locator->Add<ITilePool>(Pool);

        Model->MaxPlayerCount = 2;
        Model->MyPosition = 0;
        Model->InitPlayers(std::vector<TablePlayerPtr>{Seat(10, 0), Seat(11, 1)});
        Model->IsGameActive = true;
        Model->SetTrump(Indicator);
    }

    ~TableBoardViewTest() override
    {
        Pool->Dispose();
        _layout->Destroy();
        Step(2);
    }

    static TablePlayerPtr Seat(std::int64_t userId, int position)
    {
        auto player = std::make_shared<TablePlayer>();
        player->UserId = userId;
        player->Position = position;
        return player;
    }

    void Settle(int frames = 4)
    {
        for (int frame = 0; frame < frames; ++frame) {
            WaitForCompiledViews(std::chrono::seconds(10));
            MainLoop::Current().WaitForWorkers();
            Step();
        }
    }

    /// Builds the table, links it and deals: the local player starts with the fifteen tiles given.
    void Deal(std::vector<int> hand)
    {
        Await(Pool->Initialize());
        Rack = New<BasicPlayerRackController>(Locator, nullptr);
        Rack->Index = 0;
        Opponent = New<BasicRightRackController>(Locator, nullptr);
        Opponent->Index = 1;
        OwnStack = New<BasicPlayerStack>(Locator, nullptr);
        ThrowStack = New<BasicBottomRightStackController>(Locator, nullptr);
        Pile = New<BasicPlayerPool>(Locator, nullptr);
        static_cast<void>(Rack->Show());
        static_cast<void>(Opponent->Show());
        static_cast<void>(Pile->Show());
        static_cast<void>(OwnStack->Show());
        static_cast<void>(ThrowStack->Show());
        Settle(6);
        Rack->SetStackPile(ThrowStack);
        Opponent->SetStackPile(OwnStack);
        OwnStack->SetRack(Rack);
        ThrowStack->SetRack(Opponent);
        Pile->AddRack(Rack);
        Pile->AddRack(Opponent);
        Pile->SetStackPile(ThrowStack);
        Pile->SetBasicPlayerRackView(Rack);
        Settle();

        Model->TileIds = std::move(hand);
        Model->PileCount = 104 - 28 - 1;
        Model->SetCurrentPlayingPosition(0);
        Model->AmIDraw = Model->TileIds.size() == 15;
        Model->GameState.SetValue(ActiveGameModel::State::Playing);
        Settle(40);
    }

    std::shared_ptr<BasicPlayerRackView> RackView() const { return As<BasicPlayerRackView>(Rack->GetRackView()); }
    TileView* ViewOfTile(int id) const
    {
        for (const auto& handle : RackView()->GetTileViews())
            if (const auto view = handle.Lock(); view && view->GetTile() && view->GetTile()->Id() == id)
                return view.get();
        return nullptr;
    }
    Vector2 ScreenOf(Vector3 world) const { return World().MainCamera().WorldToScreen(world); }
    Vector2 ScreenOf(const TileView& view) const { return ScreenOf(view.GetNode().Position()); }
    Index2D CellOf(int id) const
    {
        return Rack->GetItemIndex(Rack->Grid().Find([id](const Tile& t) { return t.Id() == id; }));
    }

    /// Presses at `from` (unless the finger is down already), moves to `to` in steps, and lets go; frames pass
    /// between the events as a finger's would.
    void Drag(Vector2 from, Vector2 to, int steps = 8)
    {
        if (!World().Pointer().IsHeld())
            World().Pointer().Press(from);
        Step();
        for (int step = 1; step <= steps; ++step) {
            World().Pointer().Move(from + (to - from) * (static_cast<float>(step) / steps));
            Step();
        }
        World().Pointer().Release(to);
        Settle(40);
    }
    void Tap(Vector2 at)
    {
        World().Pointer().Press(at);
        Step();
        World().Pointer().Release(at);
        Step();
    }

    static constexpr int Indicator = 40;
    TemporaryFolder _texts;
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _bottom = Node::Create("Bottom");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<Master> MasterLocator = New<Master>();
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Locator =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
    std::shared_ptr<ViewGenerator> Generator;
    std::shared_ptr<ActiveGameModel> Model = New<ActiveGameModel>();
    std::shared_ptr<TableTurns> Turns = New<TableTurns>(Model);
    std::shared_ptr<InfoBarModel> InfoBar = New<InfoBarModel>();
    std::shared_ptr<TableRequestRecorder> Requests = New<TableRequestRecorder>();
    std::shared_ptr<VuredTileHelper> VuredTiles;
    std::shared_ptr<TilePool> Pool;
    std::shared_ptr<BasicPlayerRackController> Rack;
    std::shared_ptr<BasicRightRackController> Opponent;
    std::shared_ptr<BasicPlayerStack> OwnStack;
    std::shared_ptr<BasicBottomRightStackController> ThrowStack;
    std::shared_ptr<BasicPlayerPool> Pile;
};

const std::vector<int> Hand = {0, 1, 2, 13, 14, 15, 26, 27, 3, 16, 29, 5, 18, 31, 9};

TEST_F(TableBoardViewTest, DraggingATileOntoTheOwnStackDiscardsIt)
{
    Deal(Hand);
    ASSERT_EQ(RackView()->GetTileViews().size(), 15u);
    TileView* nine = ViewOfTile(9);
    ASSERT_TRUE(nine);
    const auto stack = ThrowStack->GetStackView().Lock();
    const Vector3 stackAt = dynamic_cast<StackView&>(*stack).GetNode().Position();
    Drag(ScreenOf(*nine), ScreenOf(stackAt));
    EXPECT_THAT(Requests->Log, ElementsAre("throw 9"));
    EXPECT_EQ(RackView()->GetTileViews().size(), 14u);
    EXPECT_EQ(ThrowStack->Peek()->Id(), 9);
}

TEST_F(TableBoardViewTest, DroppingATileOnAnOccupiedCellInsertsItAndShiftsTheRow)
{
    Deal(Hand);
    const Index2D before = CellOf(1);
    TileView* last = ViewOfTile(9);
    TileView* second = ViewOfTile(1);
    ASSERT_TRUE(last && second);
    Drag(ScreenOf(*last), ScreenOf(*second));
    EXPECT_EQ(CellOf(9), before) << "the dropped tile takes the cell";
    EXPECT_NE(CellOf(1), before) << "and its neighbour moves aside";
    EXPECT_THAT(Requests->Log, testing::IsEmpty());
    EXPECT_LT(Vector3::Distance(second->GetNode().LocalPosition(), RackView()->CellPosition(CellOf(1))), 1e-4f);
}

TEST_F(TableBoardViewTest, DoubleClickDiscardsAndARefusedDropGoesBackToItsCell)
{
    Deal(std::vector<int>(Hand.begin(), Hand.begin() + 14));
    Model->SetCurrentPlayingPosition(1);
    Rack->OnTurnEnded();
    TileView* five = ViewOfTile(5);
    const Vector3 home = five->GetNode().LocalPosition();
    const auto stack = ThrowStack->GetStackView().Lock();
    Drag(ScreenOf(*five), ScreenOf(dynamic_cast<StackView&>(*stack).GetNode().Position()));
    EXPECT_LT(Vector3::Distance(five->GetNode().LocalPosition(), home), 1e-4f) << "out of turn the tile comes back";
    EXPECT_THAT(Requests->Log, testing::IsEmpty());

    Model->SetCurrentPlayingPosition(0);
    Rack->OnTileDrawn();
    AdvanceSeconds(1);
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
    TileView* nine = ViewOfTile(9);
    ASSERT_TRUE(nine);
    Drag(ScreenOf(*nine), ScreenOf(stack.GetNode().Position()));
    ASSERT_THAT(Requests->Log, ElementsAre("throw 9"));
    EXPECT_LT(Vector3::Distance(nine->GetNode().LocalPosition(), stack.GetNode().LocalPosition()), 1e-4f);

    World().MainCamera().SetScreen({1000, 750});
    Settle(3);
    const float beyond = placement->second.Tall.Y + 3 * (placement->second.Tall.Y - placement->second.Wide.Y);
    EXPECT_NEAR(stack.GetNode().LocalPosition().Y, beyond, 0.01f) << "4:3 carries the stack on along the same line";
    EXPECT_LT(Vector3::Distance(nine->GetNode().LocalPosition(), stack.GetNode().LocalPosition()), 1e-4f)
        << "the discarded tile goes with its stack";
    for (const int id : Hand)
        if (const TileView* view = id == 9 ? nullptr : ViewOfTile(id))
            EXPECT_LT(Vector3::Distance(view->GetNode().LocalPosition(), RackView()->CellPosition(CellOf(id))), 1e-4f)
                << "the rack's tiles stay in their cells as the rack moves";
}

TEST_F(TableBoardViewTest, BothSortsLayTheRackOut)
{
    Deal(Hand);
    RackView()->OnPairSortClicked();
    Settle(40);
    EXPECT_EQ(Model->LastSortType, TarvoSorter::SortType::Pair);
    RackView()->OnRunSortClicked();
    Settle(40);
    EXPECT_EQ(Model->LastSortType, TarvoSorter::SortType::Regular);
    // The run of Red 1 2 3 4 lies together after the run sort.
    const Index2D one = CellOf(0);
    EXPECT_EQ(CellOf(1).ColumnIndex, one.ColumnIndex + 1);
    EXPECT_EQ(CellOf(2).ColumnIndex, one.ColumnIndex + 2);
}

} // namespace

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

TEST_F(TableBoardViewTest, ALongPressLiftsTheWholeSetAndMovesItTogether)
{
    Deal(Hand);
    // The dealt rack lays Red 1 2 3 out as a run at the left of the top row.
    const Index2D one = CellOf(0);
    TileView* two = ViewOfTile(1);
    ASSERT_TRUE(Rack->TryToGetSet(two->GetTile()));
    const Vector2 from = ScreenOf(*two);
    World().Pointer().Press(from);
    AdvanceSeconds(0.6);
    EXPECT_EQ(RackView()->MovingTileViews().size(), 3u) << "the set is lifted";
    ASSERT_FALSE(Rack->GetItemAt({10, 1}) || Rack->GetItemAt({11, 1}) || Rack->GetItemAt({12, 1}));
    const Vector2 to = ScreenOf(RackView()->CellPosition({11, 1}));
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

TEST_F(TableBoardViewTest, TileMovesTakeLongerForLongerWaysWithinBounds)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->GetNode().SetLocalPosition({0, 0, 0});
    struct Case
    {
        Vector3 Target;
        double Seconds;
    };
    for (const Case& move : {Case{{1, 0, 0}, 0.3}, Case{{7, 0, 0}, 0.6}, Case{{0, 20, 0}, 1.2}, Case{{0, 0, 5}, 0.3}}) {
        const auto event = New<TileMoveEvent>(view, move.Target, 1, 1, TimeSpan::FromSeconds(0.6), 0);
        EXPECT_NEAR(event->GetDuration(), move.Seconds, 1e-6);
        event->SetDynamicTiming(false);
        EXPECT_NEAR(event->GetDuration(), 0.6, 1e-6);
    }
}

TEST_F(TableBoardViewTest, ATerminatedMoveEndsAtItsTargetAndACancelledOneWhereItStands)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->GetNode().SetLocalPosition({0, 0, 0});
    view->GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    int completions = 0;
    const auto terminated = New<TileMoveEvent>(view, Vector3{4, 0, 0}, 0.5f, 0.6f, TimeSpan::FromSeconds(0.6), 6);
    terminated->OnCompleted.Add([&] { ++completions; });
    terminated->Execute();
    Step(3);
    terminated->Terminate();
    terminated->Terminate();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->GetNode().LocalPosition(), (Vector3{4, 0, 0}));
    EXPECT_NEAR(view->Width(), 0.5f, 1e-5);
    EXPECT_EQ(view->CurrentSorting(), (Sorting{SortingLayer::Tile, 6}));

    view->GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    const auto cancelled = New<TileMoveEvent>(view, Vector3{-4, 0, 0}, 1, 1, TimeSpan::FromSeconds(0.6), 0);
    cancelled->OnCompleted.Add([&] { ++completions; });
    cancelled->Execute();
    Step(3);
    cancelled->Cancel();
    const Vector3 stood = view->GetNode().LocalPosition();
    Step(40);
    EXPECT_EQ(completions, 2);
    EXPECT_GT(stood.X, -4);
    EXPECT_EQ(view->GetNode().LocalPosition(), stood);
    EXPECT_EQ(view->CurrentSorting(), (Sorting{SortingLayer::TopUI, 100})) << "a cancelled move keeps the look";

    const auto early = New<TileMoveEvent>(view, Vector3{9, 9, 0}, 1, 1, TimeSpan::FromSeconds(0.6), 0);
    early->OnCompleted.Add([&] { ++completions; });
    early->Terminate();
    early->Execute();
    EXPECT_EQ(completions, 3) << "a move ended before it ran completes at once";
    EXPECT_EQ(view->GetNode().LocalPosition(), stood);
}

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
    Tap(at);
    Tap(at);
    Tap(at);
    // The release of a double click is no drop; its click still reaches the listener.
    EXPECT_THAT(log.Log, ElementsAre("press", "drop", "click", "double", "click", "double", "click"));

    log.Log.clear();
    AdvanceSeconds(1);
    Drag(at, at + Vector2{0, 60});
    EXPECT_THAT(log.Log, ElementsAre("press", "drop")) << "no click after a drag";

    log.Log.clear();
    AdvanceSeconds(1);
    World().Pointer().Press(ScreenOf(view->GetNode().Position()));
    AdvanceSeconds(0.6);
    World().Pointer().Release(ScreenOf(view->GetNode().Position()));
    Step();
    EXPECT_THAT(log.Log, ElementsAre("press", "long", "drop", "click"));
}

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
        Turns->OnTurnStarted.Add([this](int seat, int, TimeSpan late) {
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

TEST_F(TableBoardViewTest, ResettingTheRackCancelsItsMovesAndForgetsTheSelection)
{
    Deal(Hand);
    TileView* five = ViewOfTile(5);
    Tap(ScreenOf(*five));
    Settle(20);
    ASSERT_EQ(RackView()->SelectedView().get(), five);
    RackView()->Push(Pool->GetTileView());
    RackView()->Reset();
    EXPECT_FALSE(RackView()->SelectedView());
    EXPECT_EQ(RackView()->RunningMoves(), 0u);
    EXPECT_TRUE(RackView()->GetTileViews().empty());
}

TEST_F(TableBoardViewTest, TheIndicatorWigglesWhenAPlayerShowsIt)
{
    Deal(Hand);
    const auto pileView = Generator->GetGameLayoutParent()->GetInChildren<BasicPlayerPoolView>();
    Model->TrumpShowed(1);
    Step(3);
    EXPECT_TRUE(pileView->Root()->property("wiggleShown").toBool());
    EXPECT_NE(pileView->Root()->property("wiggle").toReal(), 0);
    Advance(PoolView::WiggleStep * (2.0 * PoolView::WiggleCount) + TimeSpan::FromSeconds(0.1));
    EXPECT_FALSE(pileView->Root()->property("wiggleShown").toBool());
}

} // namespace

namespace {

/// A screen point over the `index`th button of the rack, found by asking its touch area.
std::optional<Vector2> ButtonPoint(const BasicPlayerRackView& rack, std::size_t index)
{
    std::size_t seen = 0;
    for (const auto& child : rack.GetNode().Children()) {
        const auto* area = child->Get<ItemTouchArea>();
        if (!area)
            continue;
        if (seen++ != index)
            continue;
        for (float x = 0; x < Camera::ReferenceResolution.X; x += 8)
            for (float y = 0; y < Camera::ReferenceResolution.Y; y += 8)
                if (area->HitTest({x, y}))
                    return Vector2{x + 12, y + 12};
    }
    return std::nullopt;
}

TEST_F(TableBoardViewTest, TappingTheSortButtonsSortsTheRack)
{
    Deal(Hand);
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
    Stack().OnVuredTileThrown.Add(Spot.get(), [&](const TileViewHandle&, int tile) {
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
    Stack().OnVuredTileThrown.Add(Spot.get(), [&](const TileViewHandle&, int) { ++landed; });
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
    Animations->TilesOfGameEndAction.Add(Spot.get(),
                                         [&](const std::vector<TileViewHandle>& tiles, const TileViewHandle& last) {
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

} // namespace

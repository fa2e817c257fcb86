/*
 * Sets up a two-player table with its real controllers, models and views, and gives tests the
 * means to drag its tiles and look them up. The constructor registers the services, Deal then
 * builds, links and fills the table, and after that a test acts through Drag or Tap and reads the
 * views, the model or the logged requests. The controllers are handed Locator, so what they look
 * up there has to be registered before Deal. Screen positions come from the world's camera and
 * must be asked for again when the screen changes.
 */
#pragma once

#include "Core/Contexts/ContextType.h"
#include "Core/Controller/Concrete/Game/BasicPlayerPool.h"
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"
#include "Core/Controller/Concrete/Game/BasicPlayerStack.h"
#include "Core/Controller/Concrete/Game/CornerStackController.h"
#include "Core/Controller/Concrete/Game/SeatRackController.h"
#include "Core/Controller/Concrete/Game/TableRequestRecorder.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/GameBoardViews.h"
#include "Core/View/Concrete/Game/TilePool.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Concrete/Vured/VuredViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"
#include "Support/TemporaryFolder.h"

#include <memory>
#include <vector>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using namespace Platform;
using testing::ElementsAre;

namespace TableBoardFixture {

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
        Locator->Add<IPrefs>(Prefs);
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
        // The pool is disposed of while the layout still stands, and two frames then run before
        // the fixture's members and its base go.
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
        // Each frame first waits for views being compiled, up to ten seconds, and for the worker
        // threads, so the outcome hangs on the number of frames and not on the speed of the
        // machine.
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
        // The results of Show are dropped and not awaited; the frames of Settle(6) let the views
        // load before the controllers are linked.
        static_cast<void>(Rack->Show());
        static_cast<void>(Opponent->Show());
        static_cast<void>(Pile->Show());
        static_cast<void>(OwnStack->Show());
        static_cast<void>(ThrowStack->Show());
        Settle(6);
        // The stacks lie between the players: what the rack throws on ThrowStack is there for the
        // opponent, and OwnStack passes tiles the other way. Each stack is therefore given the
        // rack of the player who does not throw on it.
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
        // The hand has been moved into the model, so its size must be read there. Fifteen tiles
        // set AmIDraw and the player can throw at once; fourteen leave it false.
        Model->AmIDraw = Model->TileIds.size() == 15;
        // Set last, so that whatever reacts to the new state finds the hand, the pile count and
        // the turn already in the model.
        Model->GameState.SetValue(ActiveGameModel::State::Playing);
        Settle(40);
    }

    std::shared_ptr<BasicPlayerRackView> RackView() const { return As<BasicPlayerRackView>(Rack->GetRackView()); }
    TileView* ViewOfTile(int id) const
    {
        // Passes over handles whose view is gone and views that hold no tile, and gives null if
        // none shows the id. The pointer returned owns nothing, so it is good only as long as the
        // view lives.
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
            // The cast keeps the division out of integers, where 1 / 8 is 0. In eight steps from x
            // 100 to 180 the pointer goes to 110, 120 and so on, and the last step reaches `to`
            // itself before the release.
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
    // Built from MasterLocator, as Turns is from Model, so these members must stay declared in
    // this order.
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Locator =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
    std::shared_ptr<ViewGenerator> Generator;
    std::shared_ptr<ActiveGameModel> Model = New<ActiveGameModel>();
    std::shared_ptr<TableTurns> Turns = New<TableTurns>(Model);
    std::shared_ptr<InfoBarModel> InfoBar = New<InfoBarModel>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<TableRequestRecorder> Requests = New<TableRequestRecorder>();
    std::shared_ptr<VuredTileHelper> VuredTiles;
    std::shared_ptr<TilePool> Pool;
    std::shared_ptr<BasicPlayerRackController> Rack;
    std::shared_ptr<BasicRightRackController> Opponent;
    std::shared_ptr<BasicPlayerStack> OwnStack;
    std::shared_ptr<BasicBottomRightStackController> ThrowStack;
    std::shared_ptr<BasicPlayerPool> Pile;
};

// Fifteen ids, so a table dealt with them starts at the throw. No id comes twice and Indicator is
// not among them, which lets ViewOfTile and CellOf find a tile by its id alone.
inline const std::vector<int> Hand = {0, 1, 2, 13, 14, 15, 26, 27, 3, 16, 29, 5, 18, 31, 9};

} // namespace TableBoardFixture

using namespace TableBoardFixture;

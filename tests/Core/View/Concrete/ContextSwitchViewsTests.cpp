#include "Core/Contexts/ContextFixture.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Loading/TransitionController.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/View/Concrete/Game/TilePool.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Startup/GameViews.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"

#include <map>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using Kind = ContextInitializerType;

namespace {

/// The table's kind of screen also makes the table's tile pool, whose tile views are scene nodes, as the game's own
/// initializer does.
class TableInitializer final : public IContextInitializer
{
public:
    std::shared_ptr<Locator> Initialize(const std::shared_ptr<Master>& master) override
    {
        auto locator = BindContext(ContextInitializerType::Game, master);
        locator->Add<ScreenService>(New<ScreenService>());
        const auto pool = New<TilePool>(locator->Get<IViewGenerator>());
        locator->Add<ITilePool>(pool);
        static_cast<void>(pool->Initialize());
        Pool = pool;
        return locator;
    }
    std::shared_ptr<IContext> CreateContext(const std::shared_ptr<Locator>& locator) override
    {
        return New<TestContext>(locator);
    }

    Handle<TilePool> Pool;
};

/// The shell's switching with the game's own views: the curtain, the loading overlay, the generic popup and the
/// screens' packaged looks, made by the real view generator on the offscreen window.
class ContextSwitchViewsTest : public GeneratedViewTest
{
protected:
    using Master = ShellTest::Master;

    ContextSwitchViewsTest() : GeneratedViewTest(GameViews(), Platform::SortingLayer::UI)
    {
        _bound->Add<IApplicationEventHandler>(_events);
        _bound->Add<IRemoteLayer>(_remote);
        _bound->Add<IViewGenerator>(_generator);
        _loading = New<LoadingController>(_generator);
        _bound->Add<ILoadingController>(_loading);
        _curtain = New<TransitionController>(_generator);
        _bound->Add<ITransitionController>(_curtain);
        _autoDisplay = New<AutoDisplayService>(_bound);
        _bound->Add<IAutoDisplayViewService>(_autoDisplay);
        _bound->Add<UserModel>(New<UserModel>());
        _bound->Add<ITransitionManager>(_transitions);
        _popups = New<BasicPopupManager>(_bound);
        _bound->Add<IBasicPopupManager>(_popups);
        _transitions->Initialize(_master);
        for (const auto kind : {Kind::Login, Kind::Menu})
            _transitions->SetInitializer(kind, New<TestInitializer>(kind));
        _transitions->SetInitializer(Kind::Game, _table);
        Step();
    }

    ~ContextSwitchViewsTest() override
    {
        _transitions->Dispose();
        _autoDisplay->ContextClear();
    }

    /// Long enough for the curtain to close and open again and for every fade to end.
    void PlayOut()
    {
        for (int frame = 0; frame < 20; ++frame)
            RunFrame(Runtime::TimeSpan::FromMilliseconds(100));
        Step(3);
    }

    std::shared_ptr<TestContext> Current() const { return As<TestContext>(_transitions->CurrentContext()); }

    std::shared_ptr<Master> _master = New<Master>();
    std::shared_ptr<ShellTest::Locator> _bound =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            Kind::Master, Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(_master));
    std::shared_ptr<FakeApplicationEvents> _events = New<FakeApplicationEvents>();
    std::shared_ptr<FakeRemoteLayer> _remote = New<FakeRemoteLayer>();
    std::shared_ptr<TransitionManager> _transitions = New<TransitionManager>();
    std::shared_ptr<LoadingController> _loading;
    std::shared_ptr<TransitionController> _curtain;
    std::shared_ptr<AutoDisplayService> _autoDisplay;
    std::shared_ptr<BasicPopupManager> _popups;
    std::shared_ptr<TableInitializer> _table = New<TableInitializer>();
};

TEST_F(ContextSwitchViewsTest, TwoHundredSwitchesLeaveNoSceneNodesBehind)
{
    const std::size_t empty = Platform::Scene::LiveNodeCount();
    _transitions->Switch(Kind::Login, false);
    PlayOut();
    ASSERT_TRUE(Current());
    ASSERT_GT(Platform::Scene::LiveNodeCount(), empty + 10) << "the screen's look is made of scene nodes";
    // The first curtain and the first popup stay made for the life of the app, and the table holds its tile pool:
    // each kind of screen is counted from its first visit on.
    std::map<Kind, std::size_t> nodes;
    const Census start = Alive();

    for (int round = 0; round < 200; ++round) {
        const auto context = Current();
        // At the table a rack's worth of tiles is dealt, and one of them goes back, as a hand does.
        if (const auto pool = _table->Pool.Lock(); pool && round % 3 == 2) {
            ASSERT_EQ(pool->IdleCount(), static_cast<std::size_t>(TilePool::PoolSize)) << round;
            std::vector<TileViewHandle> rack;
            for (int tile = 0; tile < 15; ++tile)
                rack.push_back(pool->GetTileView());
            pool->AddToPool(rack.back());
        }
        context->Open<Dialog>();
        _popups->CreateBasicPopup(BasicPopupModel::Builder().SetMessage("bye").Build(), false);
        const Kind next = round % 3 == 0 ? Kind::Menu : round % 3 == 1 ? Kind::Game : Kind::Login;
        if (round % 2 == 0)
            context->OnBack = [this, next] { _transitions->Switch(next, true); };
        Step(3);
        if (round % 2 == 0)
            _events->AndroidBack().Raise();
        else
            _transitions->Switch(next, true);
        PlayOut();
        ASSERT_NE(Current(), context) << round;
        ASSERT_EQ(_curtain->GetState(), ITransitionController::State::Closed) << round;
        ASSERT_EQ(Alive().Controllers, start.Controllers) << round;
        ASSERT_EQ(Alive().Services, start.Services) << round;
        if (const auto [counted, first] = nodes.try_emplace(next, Platform::Scene::LiveNodeCount()); !first)
            ASSERT_EQ(Platform::Scene::LiveNodeCount(), counted->second) << round;
    }
    EXPECT_EQ(_popups->Count(), 0u);
}

} // namespace

/*
 * Checks how a screen context stacks its controllers: which of them are drawn, which has the
 * focus, who hears the back key, and what happens on a pause, a lost connection and disposal.
 * Every test starts on the menu context with its lobby open, then opens further screens of the
 * fixture and reads their logs and the fake views. Opening finishes asynchronously, so the tests
 * settle before they look at a newly opened screen.
 */
#include "Core/Contexts/ContextFixture.h"
#include "Core/Service/Loading/ITransitionController.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

// Starts on the menu screen through a real switch, so the lobby is already open and focused and
// its log begins with "focus".
class BaseContextTest : public ContextTest
{
protected:
    BaseContextTest()
    {
        Transitions->Switch(ContextInitializerType::Menu, false);
        Settle();
        _context = Current();
        _lobby = _context->Controller<Lobby>();
    }

    // T is the key of registration, not the class: the store has to be opened as IStoreKey and
    // cast afterwards. Settling lets the view finish loading before the test reads it.
    template <class T> std::shared_ptr<T> Opened()
    {
        auto controller = _context->Open<T>();
        Settle();
        return controller;
    }

    std::shared_ptr<TestContext> _context;
    std::shared_ptr<Lobby> _lobby;
};

// The hud is not opaque, so the lobby behind it stays drawn. The lobby is opaque, so the world
// behind it is already off. The opaque store then hides both until it closes.
TEST_F(BaseContextTest, NothingBehindTheFirstOpaqueScreenIsDrawn)
{
    const auto hud = Opened<Hud>();
    EXPECT_TRUE(hud->TheView()->Rendering);
    EXPECT_TRUE(_lobby->TheView()->Rendering);
    EXPECT_FALSE(_context->WorldRendering.back());

    const auto store = As<Store>(Opened<IStoreKey>());
    EXPECT_TRUE(store->TheView()->Rendering);
    EXPECT_FALSE(hud->TheView()->Rendering);
    EXPECT_FALSE(_lobby->TheView()->Rendering);

    _context->Close<IStoreKey>();
    EXPECT_TRUE(hud->TheView()->Rendering);
    EXPECT_TRUE(_lobby->TheView()->Rendering);
    EXPECT_FALSE(store->IsActive());
    EXPECT_TRUE(store->ViewLoaded()) << "a plain controller keeps its view until its context goes";
}

// The hud is a widget and adds nothing to the lobby's log, while the store is superior and takes
// the focus away.
TEST_F(BaseContextTest, FocusFollowsTheSuperiorScreensAndWidgetsLeaveItAlone)
{
    Opened<Hud>();
    EXPECT_THAT(_lobby->Log, ElementsAre("focus"));
    const auto store = As<Store>(Opened<IStoreKey>());
    EXPECT_THAT(_lobby->Log, ElementsAre("focus", "unfocus"));

    // Opened again, the lobby moves to the top instead of standing in the stack twice.
    _context->Open<Lobby>();
    Settle();
    // Two entries remain, the store and then the lobby. A second lobby entry would make it three.
    EXPECT_EQ(_context->SuperiorControllers().size(), 2u);
    EXPECT_EQ(_context->SuperiorControllers().back(), _lobby);

    // Closing the store, which is not on top, removes its own entry and leaves the lobby focused.
    _context->Close<IStoreKey>();
    ASSERT_EQ(_context->SuperiorControllers().size(), 1u);
    EXPECT_EQ(_context->SuperiorControllers().back(), _lobby);
    EXPECT_EQ(_lobby->Log.back(), "focus");
}

TEST_F(BaseContextTest, TheBackKeyGoesToTheFrontScreenOnlyAndWaitsForCurtainAndOverlay)
{
    int contextBacks = 0;
    _context->OnBack = [&] { ++contextBacks; };
    const auto settings = Opened<Settings>();
    AppEvents->AndroidBack().Raise();
    EXPECT_THAT(settings->Log, ElementsAre("back"));

    // The hud has no answer to the back key, yet as the front screen it shuts off the settings
    // behind it, so the key ends at the context.
    Opened<Hud>();
    AppEvents->AndroidBack().Raise();
    EXPECT_EQ(contextBacks, 1) << "the settings screen behind the front one hears nothing";

    // Loading is hidden again before the curtain opens, so each of the two has to hold back the
    // key by itself.
    Loading->Show();
    AppEvents->AndroidBack().Raise();
    Loading->Hide();
    Curtain->AnimateOpen();
    AppEvents->AndroidBack().Raise();
    EXPECT_EQ(contextBacks, 1);
}

TEST_F(BaseContextTest, TheBackKeyPressesTheCloseButtonOfAPopupWithNoAnswerOfItsOwn)
{
    int contextBacks = 0;
    _context->OnBack = [&] { ++contextBacks; };
    Opened<Dialog>();
    // The dialog loads its view under this name, while the other screens of the fixture use
    // MainView.
    const auto view = Views->Last<FakeView>(ViewName::SettingsView);
    ASSERT_TRUE(view);
    AppEvents->AndroidBack().Raise();
    EXPECT_EQ(contextBacks, 1) << "with nothing to press the key goes to the context";
    view->HasCloseButton = true;
    AppEvents->AndroidBack().Raise();
    EXPECT_EQ(view->ClosePresses, 1);
    EXPECT_EQ(contextBacks, 1);
}

// Open and Close look for the key of registration and IsOpen looks for the class. The store
// therefore counts as open under Store but not under IStoreKey, although it was opened by the
// latter.
TEST_F(BaseContextTest, OpenAndCloseByKeyTellClassesFromKeys)
{
    const auto store = As<Store>(Opened<IStoreKey>());
    ASSERT_TRUE(store);
    EXPECT_FALSE(_context->IsOpen<IStoreKey>());
    EXPECT_TRUE(_context->IsOpen<Store>());
    EXPECT_EQ(_context->Open<Store>(), nullptr) << "the class is not the key";
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_EQ((_context->Open<Hud, int>(5)), nullptr) << "the hud takes no open data";
    EXPECT_FALSE(_context->OpenOrClose<Store>());
    EXPECT_TRUE(store->IsActive()) << "closing goes by key, and the class is none";
}

TEST_F(BaseContextTest, ALongStayInTheBackgroundForcesAReconnect)
{
    // The limit itself counts: 149.9 seconds pass without a reconnect, and exactly 150 force one.
    for (const auto& [seconds, reconnects] : std::vector<std::pair<double, bool>>{{149.9, false}, {150, true}}) {
        // Only an empty or non-empty log is checked, so what an earlier round left would spoil the
        // next.
        Remote->Log.clear();
        AppEvents->ApplicationPause().Raise(true);
        AdvanceSeconds(seconds);
        AppEvents->ApplicationPause().Raise(false);
        EXPECT_EQ(!Remote->Log.empty(), reconnects) << seconds;
    }
}

TEST_F(BaseContextTest, ADroppedConnectionShowsOneDisconnectedPopupAndTellsTheOpenScreens)
{
    Remote->Disconnected.Raise();
    Remote->Disconnected.Raise();
    Settle();
    EXPECT_EQ(Popups->Count(), 1u);
    // Each drop reaches the lobby, so it logs two, although the second drop opens no second popup.
    EXPECT_THAT(_lobby->Log, ElementsAre("focus", "disconnected", "disconnected"));

    // Its button starts the reconnect behind the curtain and closes the popup.
    Views->Last<FakePopupView>(ViewName::BasicPopupView)->PressRight();
    EXPECT_EQ(Popups->Count(), 0u);
    EXPECT_EQ(Curtain->GetState(), ITransitionController::State::Opening);
    EXPECT_THAT(Remote->Log, testing::Contains("reset"));
}

TEST_F(BaseContextTest, TheDisconnectedPopupOutlivingItsContextDoesNothing)
{
    Remote->Disconnected.Raise();
    Settle();
    const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    // The strong pointer keeps the listener alive past its context, so that the button can still
    // be pressed below.
    const auto listener = popup->Listener.Lock();
    _context->Dispose();
    // The test's own reference has to go too, or the old context would live on after the switch.
    _context.reset();
    Transitions->Switch(ContextInitializerType::Menu, false);
    Settle();
    ASSERT_TRUE(listener);
    listener->OnRightButtonPressed();
    EXPECT_EQ(Curtain->GetState(), ITransitionController::State::Closed);
}

// Disposal unloads even the view of a plain controller, which an ordinary close keeps. The events
// raised afterwards show that the context no longer listens: a lost connection opens no popup.
TEST_F(BaseContextTest, DisposingHidesAndDisposesEveryControllerAndDetaches)
{
    const auto dialog = Opened<Dialog>();
    _context->Dispose();
    EXPECT_FALSE(_lobby->ViewLoaded());
    EXPECT_TRUE(_context->ActiveControllers().empty());
    AppEvents->AndroidBack().Raise();
    Remote->Disconnected.Raise();
    Settle();
    EXPECT_EQ(Popups->Count(), 0u);
}

} // namespace

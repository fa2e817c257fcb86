/*
 * Runs the game context's own controllers over recording fakes and checks what the seats, popups,
 * chat and going-double strips show and what is sent or tracked. The fixture binds one shared set
 * of models and fake services. A test then opens a table, changes the model or calls a
 * controller's listener method, lets pending work run with Settle or AdvanceSeconds, and reads the
 * fakes. Values that decide what the context builds, such as the table size or game mode, have to
 * be in the model before the table is opened. The request and analytics records may already hold
 * entries from the opening, so several tests empty them before the step they check.
 */
#include "Core/Contexts/Game/GameContext.h"
#include "Core/Contexts/Game/GameContextInitializer.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"
#include "Core/Controller/Concrete/Game/Chat/ChatController.h"
#include "Core/Controller/Concrete/Game/Popups/EndGamePopupController.h"
#include "Core/Controller/Concrete/Game/Popups/IStartGamePopUpController.h"
#include "Core/Controller/Concrete/Game/Seat/BasicGameProfileController.h"
#include "Core/Controller/Concrete/Game/Table/BasicGameController.h"
#include "Core/Controller/Concrete/Game/Table/GoingDoublePopupController.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/CampaignProvider.h"
#include "Core/Service/Campaign/CampaignService.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Core/Service/Profile/Gift.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Settings/ISettingsListener.h"
#include "Core/View/Interface/Settings/ISettingsView.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Seat view that keeps the last thing the controller told it in plain fields. Its two purchase
// animations return tasks already completed with true, so a controller awaiting them goes straight
// on.
class FakeSeatView final : public FakeView, public IBasicGameProfileView
{
public:
    class Button final : public IGiftButtonView
    {
    public:
        // Appends instead of overwriting, so a test can tell "no icon was ever set" (an empty
        // list) from "the icon was cleared" (an entry holding nullopt).
        void SetGiftIcon(const std::optional<Sprite>& sprite, bool) override { Icons.push_back(sprite); }
        std::vector<std::optional<Sprite>> Icons;
    };

    void SetGiftState(bool active) override { GiftActive = active; }
    void SetListener(Handle<IBasicGameProfileListener> listener) override { Listener = std::move(listener); }
    void StartTimer() override { TimerRunning = true; }
    void StopTimer() override { TimerRunning = false; }
    void SetGift(const std::optional<Sprite>&) override {}
    void SetTimerDuration(TimeSpan duration) override { TimerSeconds = static_cast<float>(duration.TotalSeconds()); }
    void FillUserData(const SeatPlayerData& player) override
    {
        Player = player;
        // A plain State in this class is the data member, but a name before :: is looked up among
        // types and namespaces only, so State::Default still finds the enum inherited from the
        // interface. CurrentState has to spell out the interface in its return type for the same
        // reason.
        State = State::Default;
    }
    void ShowChatBubble(const std::string& message, std::function<void()>, bool) override { Bubble = message; }
    void SwitchToInviteView() override { State = State::Invite; }
    void SwitchToSitView() override { State = State::Sit; }
    void SwitchToContinuousView() override { State = State::Continuous; }
    // Empties the player and goes to Invite, but keeps the icons, bubble, timer fields and flags,
    // so these can still be read after a player has left.
    void Reset() override
    {
        Player = {};
        State = State::Invite;
    }
    void OnUserChipUpdated(std::int64_t chips) override { Player.Chips = chips; }
    void GoToDouble(bool active) override { Double = active; }
    void SetSpectator(bool spectator) override { Spectator = spectator; }
    // Gives the button only while the asked user is the one shown here. The check against 0 keeps
    // a lookup for id 0 from matching a seat whose player has no id. A late gift for a departed
    // player therefore finds no button.
    std::shared_ptr<IGiftButtonView> GetGiftButtonView(std::int64_t userId) override
    {
        return userId == Player.UserId && Player.UserId != 0 ? GiftButton : nullptr;
    }
    void OnLevelUp(int) override {}
    Platform::Vector3 GetPosition() const override { return {}; }
    void SetChips(std::int64_t chips) override { Player.Chips = chips; }
    Task<bool> StartCoinPurchaseAnimation(std::int64_t, std::int64_t) override { return Task<bool>::FromResult(true); }
    Task<bool> StartTicketPurchaseAnimation(std::int64_t, std::int64_t) override
    {
        return Task<bool>::FromResult(true);
    }
    IBasicGameProfileView::State CurrentState() const override { return State; }

    Handle<IBasicGameProfileListener> Listener;
    SeatPlayerData Player;
    IBasicGameProfileView::State State = IBasicGameProfileView::State::Sit;
    // One button lives as long as the seat view, whoever sits there. Tests read its icons
    // directly, since GetGiftButtonView gives null once the player is gone.
    std::shared_ptr<Button> GiftButton = New<Button>();
    std::string Bubble;
    // Starts at -1 so that a duration of 0 can be told from never having been set. StopTimer
    // leaves the value as it is.
    float TimerSeconds = -1;
    bool TimerRunning = false;
    bool GiftActive = false;
    bool Double = false;
    bool Spectator = false;
};

class FakeHudView final : public FakeView, public IBasicGameUiView
{
public:
    void SetListener(Handle<IBasicGameListener> listener) override { Listener = std::move(listener); }
    void SetGameData(std::int64_t bet, const GamePotData& pot, bool showFull, ActiveGameModel::GameMode) override
    {
        Bet = bet;
        Reward = pot.Reward();
        ShowFull = showFull;
    }
    void GameStarted(bool spectator) override { Spectator = spectator; }
    // Counts the call and returns a task that stays open until the test completes Safe. This lets
    // a test stop the end of a hand at the moment the safe is being shown.
    Task<bool> PlaySafeAnimation() override
    {
        ++SafeAnimations;
        return Safe.GetTask();
    }
    void SetFillButtonActive(bool) override {}

    Handle<IBasicGameListener> Listener;
    TaskCompletionSource<bool> Safe;
    // The starting values differ from each other and from 0, so an empty bet or pot written by the
    // controller is not mistaken for an untouched view.
    std::int64_t Bet = -1, Reward = -2;
    bool ShowFull = false, Spectator = false;
    int SafeAnimations = 0;
};

class FakeFeltView final : public FakeView, public IBasicGameBaseUIView
{
public:
    void ShowPremiumView() override { Premium = true; }
    bool Premium = false;
};

// Counts the refreshes of the stack strips, so tests can check which tile moves cause one, and
// keeps the position and stack views it was given. The stack contents themselves are not kept.
class FakeGoingDoubleView final : public FakeView, public IGoingDoublePopup
{
public:
    void UpdateTilesAtStacks(const ActiveGameModel::StackList&, int position) override
    {
        ++Refreshes;
        Position = position;
    }
    void SetStackViewPositions(const TableStackViews& views) override { Placed = views; }

    int Refreshes = 0;
    int Position = -1;
    TableStackViews Placed;
};

// Pool without any tile views: it hands out empty handles and is initialised at once, so a table
// can be opened without loading tiles.
class FakeTilePool final : public ITilePool
{
public:
    TileViewHandle GetTileView() override { return {}; }
    void AddToPool(const TileViewHandle&) override {}
    Task<> Initialize() override { return Task<>::Completed(); }
    void Dispose() override {}
};

class RecordingTracker final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> Events;
};

/// Keeps the marketing milestones that reach either tracker.
class RecordingMarketingTrackers final : public IAppsFlyerTrackService, public IFirebaseTrackService
{
public:
    Event<std::string>& OnAppsflyerLinkReceived() override { return _links; }
    std::string InviteURL() const override { return {}; }
    void TrackEvent(std::string_view) override {}
    // Both trackers write to the same list with their own prefix, so one comparison covers the
    // content and the order across the two. The key is part of the text because it is what the
    // "once" is bound to.
    void TrackEventOnce(std::string_view name, std::string_view key) override
    {
        Events.push_back("attribution once " + std::string(name) + " " + std::string(key));
    }
    void TrackPurchase(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void TrackAdMonetization(std::string_view, std::string_view) override {}
    void OnUserAuthenticated(std::string_view, std::string_view, std::string_view) override {}
    void StartFirebase() override {}
    void TrackAdMonetization(std::string_view, std::string_view, std::string_view, double, std::string_view) override {}
    void TrackFirstGameEnd() override { Events.emplace_back("analytics first game end"); }
    void TrackLevel(std::string_view) override {}
    void TrackUserAuth(std::string_view) override {}

    std::vector<std::string> Events;

private:
    Event<std::string> _links;
};

/// Gifts that arrive when the test says so.
class HeldGifts final : public IGiftInfoProvider
{
public:
    Task<> Init() override { return Task<>::Completed(); }
    void UpdateGifts(std::optional<std::vector<Gift>>) override {}
    // Records the id and returns a task that stays open until the test completes the matching
    // entry of Pending. Entries of Asked and Pending are added together, so the same index in both
    // belongs to the same lookup.
    Task<GiftPtr> GetGift(std::int32_t id) override
    {
        Asked.push_back(id);
        Pending.emplace_back();
        return Pending.back().GetTask();
    }
    Task<std::vector<GiftPtr>> GetGifts() override { return Task<std::vector<GiftPtr>>::FromResult({}); }
    // Goes through GetGift, so a random gift also appears in Asked, as id 0, and waits like the
    // others.
    Task<GiftPtr> GetRandomGiftByTheme(ThemeType) override { return GetGift(0); }
    void Clear() override {}

    std::vector<int> Asked;
    std::vector<TaskCompletionSource<GiftPtr>> Pending;
};

// Builds a player with the fields the seats need. The chips follow from the seat, 1000 * (position
// + 1), so seat 0 has 1000 and seat 3 has 4000, and no two seats show the same amount. The tests
// give bots negative ids and the user the id 7.
TablePlayerPtr Player(std::int64_t userId, int position, std::string name)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = userId;
    player->Position = position;
    player->UserName = std::move(name);
    player->Chips = 1000 * (position + 1);
    return player;
}

/// A table of the game context with its seats and its controller over fake views: the user (id 7) sits at seat 1
/// of a four-seat table, with three more players.
/// Records only whether the settings screen offers signing out.
class LoggedOutSettingsView final : public FakeView, public ISettingsView
{
public:
    void InitializeSwitchActions() override {}
    void FillView(const SettingsModel&, const std::vector<std::string>&, int) override {}
    void ConfigureBadges(bool, bool) override {}
    void SetListener(Handle<ISettingsListener>) override {}
    void SetInfo(std::int64_t, const std::string&) override {}
    void SetLogoutButtonActive(bool isActive) override { LogoutShown = isActive; }
    void SetCcpaButtonStatus(CcpaState) override {}
    void SetCmpButtonState(bool) override {}
    void SetAllowNotificationButtonActive(bool) override {}

    // Stays empty until the controller says something, so a test can tell "hidden on purpose"
    // (false) from "never told".
    std::optional<bool> LogoutShown;
};

/// Keeps the switches asked of it, with what each would wait for behind the curtain.
class RecordingTransitions final : public ITransitionManager
{
public:
    Event<std::shared_ptr<IContext>>& OnContextChanged() override { return _changed; }
    Event<ContextType, ContextType>& OnTransitionCompleted() override { return _completed; }
    Event<>& OnAnimationClosed() override { return _closed; }
    void Initialize(std::shared_ptr<MasterServiceLocator>) override {}
    // Nothing is switched: the target is stored with the task the curtain would wait for, so the
    // test can look at that task while it is still open. The flag between them is ignored.
    void Switch(ContextInitializerType target, bool, Task<> runBeforeClose) override
    {
        Switches.emplace_back(target, std::move(runBeforeClose));
    }

    std::vector<std::pair<ContextInitializerType, Task<>>> Switches;

private:
    Event<std::shared_ptr<IContext>> _changed;
    Event<ContextType, ContextType> _completed;
    Event<> _closed;
};

// Fixture that owns the models and fakes and binds these same objects for the controllers. A test
// can therefore change Model or read Tracker directly and meet what the controllers use. No table
// exists until Open is called, which leaves room to add services or change the model first.
class TableControllersTest : public ShellTest
{
protected:
    TableControllersTest()
    {
        MasterBound->Add(Model);
        MasterBound->Add(InfoBar);
        MasterBound->Add(User);
        MasterBound->Add(Feedback);
        // The daily bonus gets the scripted web service directly, so its calls show up in
        // Web->Calls although IWebService itself is not bound here. Only the test of the way back
        // to the lobby binds it.
        MasterBound->Add<IDailyBonusService>(New<DailyBonusService>(nullptr, Web, nullptr));
        MasterBound->Add(New<CurrentRoomModel>());
        MasterBound->Add<IPrefs>(New<MemoryPrefs>());
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<ITimingManager>(Timing);
        MasterBound->Add<ITrackService>(Tracker);
        MasterBound->Add<IGiftInfoProvider>(Gifts);
        // One object is bound under both interfaces, which is what puts the milestones of the two
        // trackers into a single ordered list.
        MasterBound->Add<IAppsFlyerTrackService>(Marketing);
        MasterBound->Add<IFirebaseTrackService>(Marketing);
        Popups = New<BasicPopupManager>(MasterBound);
        MasterBound->Add<IBasicPopupManager>(Popups);
        for (ViewName seat : {ViewName::BasicGameProfileViewBottom, ViewName::BasicGameProfileViewRight,
                              ViewName::BasicGameProfileViewTop, ViewName::BasicGameProfileViewLeft})
            Views->Makers[seat] = [] { return New<FakeSeatView>(); };
        Views->Makers[ViewName::BasicGameView] = [] { return New<FakeHudView>(); };
        Views->Makers[ViewName::BasicGameBase] = [] { return New<FakeFeltView>(); };
        Views->Makers[ViewName::GoingDoublePopup] = [] { return New<FakeGoingDoubleView>(); };
        Views->Makers[ViewName::SettingsView] = [] { return New<LoggedOutSettingsView>(); };
        Remote->Connected.Raise();

        User->UserId = "7";
        // Defaults for a classic table with four seats and a cost of 500. A test that needs
        // another size or mode overwrites them before Open.
        Model->MaxPlayerCount = 4;
        Model->GameCost = 500;
        Model->RoomId = 3;
        Model->GameType = ActiveGameModel::GameMode::Default;
    }
    // Drops the unanswered web calls first and then disposes of the table. The context is null in
    // a test that never opened one.
    ~TableControllersTest() override
    {
        // An unanswered call holds the daily bonus's reply reader, which holds the web service.
        Web->Calls.clear();
        if (Context)
            Context->Dispose();
    }

    // Fills the model and opens a table on it. A myPosition of -1 makes the user a watcher. The
    // seat and player list are set before the context is created, so the controllers start from a
    // complete table. It can be called again after the previous context was disposed of, since
    // Context is simply replaced.
    void Open(std::vector<TablePlayerPtr> players, int myPosition)
    {
        Model->MyPosition = myPosition;
        Model->InitPlayers(players);
        GameContextInitializer initializer([](const auto&) { return New<FakeTilePool>(); });
        Context = As<GameContext>(initializer.CreateContext(initializer.Initialize(MasterLocator)));
        Context->ShowMain(ContextType{});
        Settle(5);
    }

    void OpenFullTable()
    {
        // Seen from the user at seat 1, Ada at seat 2 is on the right, Bora at seat 3 on top and
        // Can at seat 0 on the left. The tests using this table rely on that layout.
        Open({Player(7, 1, "Me"), Player(-1, 2, "Ada"), Player(-2, 3, "Bora"), Player(-3, 0, "Can")}, 1);
    }

    std::shared_ptr<FakeSeatView> SeatView(ViewName name) const { return Views->Last<FakeSeatView>(name); }
    std::shared_ptr<FakeHudView> Hud() const { return Views->Last<FakeHudView>(ViewName::BasicGameView); }
    std::shared_ptr<BasicGameController> Game() const
    {
        return As<BasicGameController>(Context->Find(typeid(IGameController)));
    }
    // The popups that are still open: one that has been disposed of drops out, so the size tells
    // how many are on screen now.
    std::vector<std::shared_ptr<FakePopupView>> PopupViews() const
    {
        return Views->All<FakePopupView>(ViewName::BasicPopupView);
    }
    // Takes the requests sent since the last call and empties the record. A bare Sent() with its
    // result unused therefore discards what came before the step being checked.
    std::vector<std::string> Sent() { return Requests->Take(); }

    std::shared_ptr<ActiveGameModel> Model = New<ActiveGameModel>();
    std::shared_ptr<InfoBarModel> InfoBar = New<InfoBarModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<FeedbackModel> Feedback = New<FeedbackModel>();
    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<TweenTimingManager> Timing = New<TweenTimingManager>();
    std::shared_ptr<RecordingTracker> Tracker = New<RecordingTracker>();
    std::shared_ptr<HeldGifts> Gifts = New<HeldGifts>();
    std::shared_ptr<RecordingMarketingTrackers> Marketing = New<RecordingMarketingTrackers>();
    std::shared_ptr<BasicPopupManager> Popups;
    std::shared_ptr<GameContext> Context;
};

TEST(SeatTurnTimer, TimersFromTheThresholdOnAreMilliseconds)
{
    // The threshold is 1000: smaller values are already seconds and stay as they are, larger or
    // equal ones are divided as whole numbers. So 999 stays 999, while 1000 and 1999 both give 1,
    // the rest being cut off.
    const std::pair<int, int> cases[] = {{30000, 30}, {25, 25}, {999, 999}, {1000, 1}, {1999, 1}};
    for (const auto& [timer, seconds] : cases)
        EXPECT_EQ(BasicGameProfileController::TurnSeconds(timer), seconds) << timer;
}

TEST_F(TableControllersTest, TheSeatsRunCounterClockwiseFromTheLocalSeatAndShowTheirPlayers)
{
    OpenFullTable();
    const auto bottom = SeatView(ViewName::BasicGameProfileViewBottom);
    const auto right = SeatView(ViewName::BasicGameProfileViewRight);
    const auto top = SeatView(ViewName::BasicGameProfileViewTop);
    const auto left = SeatView(ViewName::BasicGameProfileViewLeft);
    ASSERT_TRUE(bottom && right && top && left);
    EXPECT_EQ(bottom->Player.UserName, "Me");
    EXPECT_EQ(right->Player.UserName, "Ada");
    EXPECT_EQ(top->Player.UserName, "Bora");
    EXPECT_EQ(left->Player.UserName, "Can");
    // Ada has the id -1, and a negative id marks a bot, whose picture address has to stay empty.
    EXPECT_EQ(right->Player.AvatarUrl, "") << "bots have no picture";
    EXPECT_TRUE(bottom->Shown && right->Shown && top->Shown && left->Shown);
}

TEST_F(TableControllersTest, OnlyAClassicTableHasTheBetweenHandsPopups)
{
    OpenFullTable();
    EXPECT_NE(Context->Find(typeid(IStartGamePopUpController)), nullptr);
    EXPECT_NE(Context->Find(typeid(EndGamePopupController)), nullptr);
    // The first context is disposed of before the second is opened. The mode is changed in between
    // because the set of controllers is chosen while the context is created.
    Context->Dispose();
    Model->GameType = ActiveGameModel::GameMode::Vured;
    OpenFullTable();
    EXPECT_EQ(Context->Find(typeid(IStartGamePopUpController)), nullptr);
    EXPECT_EQ(Context->Find(typeid(EndGamePopupController)), nullptr);
}

TEST_F(TableControllersTest, TheChatIsLoadedWithTheTableAndClosedBeforePlay)
{
    OpenFullTable();
    // Three separate facts are checked: the chat view has been requested along with the table, it
    // is not open at that point, and the first OpenOrClose opens it. Loading early and showing
    // late must not be mixed up.
    EXPECT_TRUE(
        std::ranges::any_of(Views->Requests, [](const auto& request) { return request.Name == ViewName::ChatView; }));
    EXPECT_FALSE(Context->IsOpen<ChatController>());
    // The table's chat button slides it in.
    EXPECT_TRUE(Context->OpenOrClose<ChatController>());
    Settle();
    EXPECT_TRUE(Context->IsOpen<ChatController>());
}

TEST_F(TableControllersTest, AFreeSeatInvitesBetweenGamesHidesDuringOneAndOffersASeatToAWatcher)
{
    // Only seats 1 and 2 are taken. From seat 1 the top view stands for seat 3, which is free, so
    // its state shows how an empty place is treated.
    Open({Player(7, 1, "Me"), Player(-1, 2, "Ada")}, 1);
    const auto top = SeatView(ViewName::BasicGameProfileViewTop);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->CurrentState(), IBasicGameProfileView::State::Invite);
    EXPECT_TRUE(top->Shown);

    // The flag is set before the state because a handler running on the state change may read it.
    // The same order is used below for the end of the game.
    Model->IsGameActive = true;
    Model->GameState.SetValue(ActiveGameModel::State::Playing);
    Settle();
    EXPECT_FALSE(top->Shown) << "a free seat is hidden while a game runs";

    Model->IsGameActive = false;
    Model->GameState.SetValue(ActiveGameModel::State::Ending);
    Settle();
    EXPECT_TRUE(top->Shown);
    EXPECT_EQ(top->CurrentState(), IBasicGameProfileView::State::Invite);
}

TEST_F(TableControllersTest, AWatcherSitsDownAtAFreeSeatAndTheSeatsTurnAroundHim)
{
    // With no seat of his own, the watcher sees the table from seat 0: Ada is at the bottom, Bora
    // on the right, and the top view is the free seat 2.
    Open({Player(-1, 0, "Ada"), Player(-2, 1, "Bora")}, -1);
    const auto top = SeatView(ViewName::BasicGameProfileViewTop);
    EXPECT_EQ(top->CurrentState(), IBasicGameProfileView::State::Sit) << "seat 2 is free";
    EXPECT_TRUE(SeatView(ViewName::BasicGameProfileViewBottom)->Spectator);
    Sent();
    top->Listener->OnSitButtonPressed();
    EXPECT_EQ(Sent(), std::vector<std::string>{"Sit"});

    // The server seats him at seat 2.
    const auto me = Player(7, 2, "Me");
    // The user's own position changes before the join is reported, so that the seats turn around
    // the new place. With seat 2 at the bottom, the top is (2 + 2) % 4 = 0, which is Ada, and the
    // left is (2 + 3) % 4 = 1, which is Bora.
    Model->MyPosition = 2;
    Model->OnPlayerJoinToGame(me);
    Model->PlayerJoined(me);
    Settle(5);
    const auto bottom = SeatView(ViewName::BasicGameProfileViewBottom);
    EXPECT_EQ(bottom->Player.UserName, "Me");
    EXPECT_FALSE(bottom->Spectator);
    EXPECT_EQ(SeatView(ViewName::BasicGameProfileViewTop)->Player.UserName, "Ada");
    EXPECT_EQ(SeatView(ViewName::BasicGameProfileViewLeft)->Player.UserName, "Bora");
}

TEST_F(TableControllersTest, ATwoSeatTableHidesTheSideSeatsForGood)
{
    Model->MaxPlayerCount = 2;
    // Even with two players the seats keep their numbers on a table of four: the opponent sits at
    // 2, opposite seat 0, and the places 1 and 3 at the sides are not used.
    Open({Player(7, 0, "Me"), Player(-1, 2, "Ada")}, 0);
    EXPECT_FALSE(SeatView(ViewName::BasicGameProfileViewLeft)->Shown);
    EXPECT_FALSE(SeatView(ViewName::BasicGameProfileViewRight)->Shown);
    Model->OnPlayerLeftFromGame(-1);
    // The leave is reported for seat 3, which belongs to the hidden left view. A free seat would
    // normally come back with an invitation here, so this is the event that could wrongly show it
    // again.
    Model->PlayerLeft(Player(-1, 3, "Ada"));
    Settle();
    EXPECT_FALSE(SeatView(ViewName::BasicGameProfileViewLeft)->Shown) << "a deactivated seat never shows again";
}

TEST_F(TableControllersTest, OnlyTheSeatOnTurnRunsItsTimer)
{
    OpenFullTable();
    // The first turn gives 30000, which is read as milliseconds and becomes 30 seconds. The second
    // gives 25, which is already in seconds. Seat 2 is the right view and seat 1 the bottom one,
    // so the second turn has to stop one timer and start the other.
    Model->TurnStarted(2, 30000);
    EXPECT_TRUE(SeatView(ViewName::BasicGameProfileViewRight)->TimerRunning);
    EXPECT_EQ(SeatView(ViewName::BasicGameProfileViewRight)->TimerSeconds, 30);
    EXPECT_FALSE(SeatView(ViewName::BasicGameProfileViewBottom)->TimerRunning);
    Model->TurnStarted(1, 25);
    EXPECT_FALSE(SeatView(ViewName::BasicGameProfileViewRight)->TimerRunning);
    EXPECT_TRUE(SeatView(ViewName::BasicGameProfileViewBottom)->TimerRunning);
}

TEST_F(TableControllersTest, AGiftThatArrivesAfterItsPlayerLeftLandsOnNoSeatAndTheNextLookupStarts)
{
    OpenFullTable();
    const auto right = SeatView(ViewName::BasicGameProfileViewRight);
    ASSERT_FALSE(Gifts->Pending.empty());
    // Remembers how many lookups the opening made, so that the ids asked later can be cut out. A
    // count stays valid when Asked grows, whereas an iterator could be invalidated.
    const std::size_t before = Gifts->Asked.size();
    // Ada leaves while her gift is looked up.
    Model->OnPlayerLeftFromGame(-1);
    Model->PlayerLeft(Player(-1, 2, "Ada"));
    right->Reset();
    // Completes each lookup that is still open, including Ada's, after she has left. The icons
    // must stay empty, and the seat must count the lookup as finished, or it would not start one
    // for the next player.
    for (auto& pending : Gifts->Pending)
        pending.TrySetResult(nullptr);
    Settle();
    EXPECT_TRUE(right->GiftButton->Icons.empty()) << "no icon is set for a player who is gone";

    auto next = Player(-5, 2, "Deniz");
    // A gift id that differs from the others makes the new lookup recognisable: finding 4 among
    // the later ids proves that it was started for Deniz.
    next->LastGiftId = 4;
    Model->OnPlayerJoinToGame(next);
    Model->PlayerJoined(next);
    Settle();
    const auto asked = std::vector<int>(Gifts->Asked.begin() + static_cast<std::ptrdiff_t>(before), Gifts->Asked.end());
    EXPECT_NE(std::ranges::find(asked, 4), asked.end()) << "the finished lookup was forgotten";
}

TEST_F(TableControllersTest, LeavingDuringAGameAsksFirstAndLeavingBetweenGamesDoesNot)
{
    OpenFullTable();
    Sent();
    Model->IsGameActive = false;
    Game()->OnLeaveTablePressed();
    EXPECT_EQ(Sent(), std::vector<std::string>{"ReturnToRoom"});

    // During a game the press sends nothing by itself. The request goes out only when the right
    // button of the popup is pressed, and the leave is then tracked with the table's cost of 500
    // as a negative value.
    Model->IsGameActive = true;
    Game()->OnLeaveTablePressed();
    Settle();
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(PopupViews().size(), 1u);
    PopupViews().back()->PressRight();
    EXPECT_EQ(Sent(), std::vector<std::string>{"ReturnToRoom"});
    ASSERT_FALSE(Tracker->Events.empty());
    EXPECT_EQ(Tracker->Events.back().Class, "leave");
    EXPECT_EQ(Tracker->Events.back().Value, -500);
}

TEST_F(TableControllersTest, AfterThePlayerLeftTheReturnIsAskedFourSecondsLaterUnlessTheServerSendsItFirst)
{
    OpenFullTable();
    Sent();
    Model->PlayerLeft(Player(7, 1, "Me"));
    // The two steps lie on either side of the delay of four seconds: nothing is sent at 3.5, and
    // the request is there at 4.5.
    AdvanceSeconds(3.5);
    EXPECT_TRUE(Sent().empty());
    AdvanceSeconds(1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"ReturnToRoom"});

    Model->PlayerLeft(Player(7, 1, "Me"));
    EXPECT_TRUE(Game()->IsReturnToRoomPending());
    // The server's own return cancels the pending request. Waiting 5 seconds goes past the delay,
    // so a timer still running would show up as a second request.
    Model->ReturnToRoom();
    EXPECT_FALSE(Game()->IsReturnToRoomPending());
    AdvanceSeconds(5);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(TableControllersTest, TheWayBackToTheLobbyWaitsBehindTheCurtainForTheChipOffersStatus)
{
    // These services have to be bound before the table is opened, because the controllers look
    // them up in the bound set. The other tests run without them.
    const auto transitions = New<RecordingTransitions>();
    const auto products = New<ProductsData>();
    MasterBound->Add<ITransitionManager>(transitions);
    MasterBound->Add<IWebService>(Web);
    MasterBound->Add<ICampaignService>(
        New<CampaignService>(products, MasterBound->Get<IDailyBonusService>(), User, New<CampaignProvider>()));
    products->Fill(Platform::FromJson<FetchProductsResponse>(
        R"({"CHIP_OFFER":{"products":[{"id":"offer"}],"rules":{"threshold":5000}}})"));
    products->UpdateProductsPrices({});
    // 1000 chips are below the offer's threshold of 5000, so leaving has to ask for the offer's
    // status. Later 5000 equals the threshold, and then nothing is asked.
    User->SetChips(1'000);
    OpenFullTable();
    ASSERT_TRUE(Web->Calls.empty());

    Model->ReturnToRoom();
    ASSERT_EQ(transitions->Switches.size(), 1u);
    EXPECT_EQ(transitions->Switches[0].first, ContextInitializerType::Menu);
    const Task<> waited = transitions->Switches[0].second;
    ASSERT_TRUE(waited);
    EXPECT_FALSE(waited.IsCompleted()) << "the lobby waits for the server's answer";
    ASSERT_EQ(Web->Calls.size(), 1u);
    EXPECT_EQ(Web->Calls[0].Sent->EndPoint(), "product/campaign/status");
    EXPECT_EQ(Web->Parameter(0, "campaign"), "CHIP_OFFER");
    // The failure completes the waiting task as well. If it did not, the curtain would stay closed
    // whenever the status call failed.
    Web->Fail(WebError("Send Request Error.", std::string("offline")));
    EXPECT_TRUE(waited.IsCompleted()) << "a failed check still lets the lobby open";

    // At or above the offer's threshold nothing is asked and the lobby opens at once.
    User->SetChips(5'000);
    Model->ReturnToRoom();
    ASSERT_EQ(transitions->Switches.size(), 2u);
    EXPECT_TRUE(transitions->Switches[1].second.IsCompleted());
    EXPECT_EQ(Web->Calls.size(), 1u);
}

TEST_F(TableControllersTest, AWonSafeKeepsItsRewardForThePayoutAfterTheSafeIsEmptied)
{
    OpenFullTable();
    Model->GamePotData.SetReward(2400);
    Model->IsSafeEarned = true;
    Model->GamePot = 1800;
    // The winner is the player at position 1, the user himself. That is why his chips are expected
    // to fly in and why the result popup has the safe to pay out.
    Model->LastWinnerData =
        std::make_shared<WinnerData>(std::nullopt, Model->GetPlayerFromPosition(1), 5, false, false, false);
    int potUpdates = 0;
    Model->OnGamePotDataUpdated.AddForEventLifetime([&](const GamePotData&) { ++potUpdates; });
    Model->GameState.SetValue(ActiveGameModel::State::Ending);
    Settle();
    ASSERT_EQ(Hud()->SafeAnimations, 1);
    // Until this point the hand's end waits for the safe animation. Completing it lets the
    // controller empty the safe shown in the model, but the 2400 must be kept elsewhere first,
    // because the payout needs it: 1800 from the pot and 2400 from the safe make 4200.
    Hud()->Safe.TrySetResult(true);
    Settle();
    EXPECT_EQ(Model->GamePotData.Reward(), 0) << "the safe shows empty";
    EXPECT_EQ(potUpdates, 1);
    EXPECT_EQ(Game()->LastSafeReward(), 2400) << "the payout still knows what the safe held";
    EXPECT_EQ(FlyIns->Played, (std::vector<std::pair<Currency, std::int64_t>>{{Currency::Chip, 1800 + 2400}}))
        << "the winner's chips fly in with the pot and the safe";
    const auto endPopup = As<EndGamePopupController>(Context->Find(typeid(EndGamePopupController)));
    ASSERT_TRUE(endPopup);
    EXPECT_TRUE(Context->IsOpen<EndGamePopupController>());
    EXPECT_EQ(endPopup->SafeReward(), 2400) << "the result popup pays the safe out too";
}

TEST_F(TableControllersTest, AWatcherIsToldOnceAHandThatTheGameHasStartedWithOneNoticeAtATime)
{
    Open({Player(-1, 0, "Ada"), Player(-2, 1, "Bora")}, -1);
    // A refused sit already shows the notice, which counts for the coming hand. The next start
    // therefore leaves that same popup in place, and only the start after a finished hand replaces
    // it with a new one.
    Model->OnSitError.Raise(4);
    Settle();
    ASSERT_EQ(PopupViews().size(), 1u) << "the refused sit shows the popup";
    const auto first = PopupViews().front();
    Model->GameState.SetValue(ActiveGameModel::State::Playing);
    Settle();
    EXPECT_EQ(PopupViews(), std::vector{first}) << "not again at the start that follows";
    Model->GameState.SetValue(ActiveGameModel::State::Ending);
    Model->GameState.SetValue(ActiveGameModel::State::Playing);
    Settle();
    ASSERT_EQ(PopupViews().size(), 1u) << "once at the next start, in place of the one left open: they do not pile up";
    EXPECT_NE(PopupViews().front(), first);
    EXPECT_TRUE(first->Disposed);
}

TEST_F(TableControllersTest, SitRefusalsAreCountedUnderTheirOwnNames)
{
    OpenFullTable();
    // Codes with a name of their own are tracked under it, and 77 stands for the codes without
    // one, which fall back to generic_error. The events are cleared before each code, so a size of
    // 1 also proves that no refusal is counted twice.
    const std::pair<int, std::string> cases[] = {{6, "same_ip"},
                                                 {90, "restriction_90"},
                                                 {93, "restriction_93"},
                                                 {103, "not_enough_chip"},
                                                 {77, "generic_error"}};
    for (const auto& [code, kind] : cases) {
        Tracker->Events.clear();
        Model->SitError(code);
        Settle();
        ASSERT_EQ(Tracker->Events.size(), 1u) << code;
        EXPECT_EQ(Tracker->Events[0].Kingdom, "table");
        EXPECT_EQ(Tracker->Events[0].Class, kind);
    }
    Tracker->Events.clear();
    Model->SitError(101);
    Settle();
    EXPECT_TRUE(Tracker->Events.empty()) << "a level too low is not counted";
    Model->SitError(102);
    Settle();
    ASSERT_EQ(Tracker->Events.size(), 1u);
    EXPECT_EQ(Tracker->Events[0].Kingdom, "failure");
    EXPECT_EQ(Tracker->Events[0].Phylum, "too_good_for_room");
}

TEST_F(TableControllersTest, AClosedTableOffersTheWayBackToTheRoomAndFreshChips)
{
    OpenFullTable();
    Sent();
    Model->GameFinishError(Constants::GameEndStatus::GameNull);
    Settle();
    ASSERT_EQ(PopupViews().size(), 1u);
    PopupViews().back()->PressRight();
    // The order matters in this comparison: the single press first asks for the way back to the
    // room and then for the chips.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ReturnToRoom", "GetChips"}));
}

TEST_F(TableControllersTest, GoingDoubleIsOfferedOnlyWhileTheGameIsOn)
{
    OpenFullTable();
    Model->IsGameActive = false;
    Game()->OnGoToDoublePressed();
    Settle();
    EXPECT_TRUE(PopupViews().empty());
    Model->IsGameActive = true;
    Game()->OnGoToDoublePressed();
    Settle();
    ASSERT_EQ(PopupViews().size(), 1u);
    EXPECT_EQ(PopupViews().back()->Right.Type, PopupButtonType::GreenWithText);
    EXPECT_EQ(PopupViews().back()->Right.Text, Util::ToUpper(Util::Localized("ingame_menu_gotodouble")));
    // Shows that the localized text is not in capitals already. Without this the comparison above
    // would also pass if the controller left out the conversion.
    EXPECT_NE(PopupViews().back()->Right.Text, Util::Localized("ingame_menu_gotodouble"));
    Sent();
    PopupViews().back()->PressRight();
    EXPECT_EQ(Sent(), std::vector<std::string>{"GoToDouble"});
}

// A manager keeps its popups and their buttons: the going-double question's buttons hold it weakly, or it would keep
// itself past the table.
TEST_F(TableControllersTest, TheRacksGoingDoubleQuestionHoldsItsPopupManagerWeakly)
{
    OpenFullTable();
    Model->IsGameActive = true;
    const auto rack = As<BasicPlayerRackController>(Context->Find(typeid(BasicPlayerRackController)));
    ASSERT_TRUE(rack);
    // The shares are counted before the question opens and must be the same while it is open. A
    // button capturing the manager strongly would raise the count, and manager, popup and button
    // would then keep each other alive. The press afterwards shows that the weak reference still
    // reaches the manager.
    const long shares = Popups.use_count();
    rack->GoToDouble(nullptr, true);
    Settle();
    ASSERT_EQ(PopupViews().size(), 1u);
    EXPECT_EQ(PopupViews().back()->Message, Util::Localized("double"));
    EXPECT_EQ(Popups.use_count(), shares) << "the open question holds its manager";
    Sent();
    PopupViews().back()->PressRight();
    EXPECT_EQ(Sent(), std::vector<std::string>{"GoToDouble"});
}

TEST_F(TableControllersTest, OthersComingAndGoingAreAnnouncedByName)
{
    OpenFullTable();
    // Reading a message also removes it from the bar, so this loop empties the queue of anything
    // announced during the opening. For the same reason the two reads below return Bora first and
    // Deniz second.
    while (!InfoBar->GetCurrentMessage().empty()) {
    }
    Model->PlayerLeft(Player(-2, 3, "Bora"));
    Model->PlayerJoined(Player(-9, 3, "Deniz"));
    EXPECT_NE(InfoBar->GetCurrentMessage().find("Bora"), std::string::npos);
    EXPECT_NE(InfoBar->GetCurrentMessage().find("Deniz"), std::string::npos);
}

TEST_F(TableControllersTest, TheDoubleButtonOfAPlayerGoingDoubleTogglesTheStripsWhichFollowTheStacksUntilTheEnd)
{
    OpenFullTable();
    // For a player who is already going double the button asks no question. With true it opens the
    // strips and runs the callback, and with false it closes them.
    Model->AmIGoingDouble = true;
    Model->IsGameActive = true;
    const auto rack = As<BasicPlayerRackController>(Context->Find(typeid(BasicPlayerRackController)));
    ASSERT_TRUE(rack);
    int turned = 0;
    rack->GoToDouble([&] { ++turned; }, true);
    Settle();
    ASSERT_TRUE(Context->IsOpen<GoingDoublePopupController>());
    const auto popup = Views->Last<FakeGoingDoubleView>(ViewName::GoingDoublePopup);
    ASSERT_TRUE(popup);
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(popup->Position, 1);
    EXPECT_EQ(popup->Placed, Context->StackViews());

    // Refreshes are compared with the count after opening, not with 0, since the popup may already
    // have been filled. A discard adds one, a draw from the pile adds none, and a draw from a
    // stack adds another, which gives two in all.
    const int refreshes = popup->Refreshes;
    Model->ThrowTile(5, 2, false, 25);
    EXPECT_EQ(popup->Refreshes, refreshes + 1) << "every discard";
    Model->PickTile(true, 7, 1, false);
    EXPECT_EQ(popup->Refreshes, refreshes + 1) << "not a draw from the pile";
    Model->PickTile(false, 5, 0, false);
    EXPECT_EQ(popup->Refreshes, refreshes + 2) << "a draw from a stack";

    rack->GoToDouble([&] { ++turned; }, false);
    Settle();
    EXPECT_FALSE(Context->IsOpen<GoingDoublePopupController>());
    // Opened again with an empty callback, which must be accepted, so that the end of the hand has
    // an open popup to close.
    rack->GoToDouble({}, true);
    Settle();
    ASSERT_TRUE(Context->IsOpen<GoingDoublePopupController>());
    Model->GameState.SetValue(ActiveGameModel::State::Ending);
    Settle();
    EXPECT_FALSE(Context->IsOpen<GoingDoublePopupController>()) << "the hand's end closes it";
}

} // namespace

TEST_F(TableControllersTest, AHandsEndCountsItsDiscardsUnderTheKindOfTable)
{
    OpenFullTable();
    Model->GameId = 55;
    Model->SourceValue = "lobby";
    Model->GamePotData.SetReward(2400);
    // Three discards, two of them by double click, must give "3:2". They are added once before the
    // loop, and each case expects the same pair.
    for (const bool byDoubleClick : {true, false, true})
        Model->AddTileToThrewTileList(byDoubleClick);
    struct Case
    {
        ActiveGameModel::GameMode Mode;
        std::int32_t RoomId;
        bool SafeEarned;
        const char* Kingdom;
        bool NamesTheRoom;
    };
    // The mode, room and safe are changed while the table is open, so the event has to read them
    // when the game ends. The kind of table decides the kingdom and whether the room is named. The
    // safe adds 2400 to the phylum only if it was earned, while the value carries 2400 in each
    // case.
    for (const auto& [mode, room, safeEarned, kingdom, namesTheRoom] : {
             Case{ActiveGameModel::GameMode::Default, 3, false, "classic", true},
             Case{ActiveGameModel::GameMode::Default, RoomModel::PlusRoomId, true, "special", true},
             Case{ActiveGameModel::GameMode::Vured, 3, true, "Vured", false},
         }) {
        Model->GameType = mode;
        Model->RoomId = room;
        Model->IsSafeEarned = safeEarned;
        Tracker->Events.clear();
        Model->OnGameEnd.Raise();
        Settle();
        // Looks the event up by its counter and does not rely on its place, as the end of a game
        // may track other events too.
        const auto event = std::ranges::find(Tracker->Events, "discarded_tiles", &AnalyticsEvent::Counter);
        ASSERT_NE(event, Tracker->Events.end()) << kingdom;
        EXPECT_EQ(event->Kingdom, kingdom);
        EXPECT_EQ(event->Phylum, Format("{0}:{1}:{2}", namesTheRoom ? Util::Localized(Format("room_{0}", room)) : "",
                                        Model->Source(), safeEarned ? 2400 : 0));
        EXPECT_EQ(event->Class, "4") << "the seated players";
        EXPECT_EQ(event->Family, "3:2") << "discards, of which by double click";
        EXPECT_EQ(event->Value, 2400);
        EXPECT_EQ(event->Attribute, "55");
    }
}

TEST_F(TableControllersTest, AGameStartIsCountedASecondLaterWithHowThePlayerCame)
{
    OpenFullTable();
    Model->GameId = 55;
    Model->CurrentTableId = 9;
    Model->SourceValue = "12";
    Tracker->Events.clear();
    Model->GameState.SetValue(ActiveGameModel::State::Playing);
    Settle();
    // The event is due one second after the start: at 0.5 seconds it must be missing, and at 1.1
    // it must be there.
    AdvanceSeconds(0.5);
    EXPECT_EQ(std::ranges::count(Tracker->Events, "game_start", &AnalyticsEvent::Counter), 0);
    AdvanceSeconds(0.6);
    const auto event = std::ranges::find(Tracker->Events, "game_start", &AnalyticsEvent::Counter);
    ASSERT_NE(event, Tracker->Events.end());
    EXPECT_EQ(event->Kingdom, "classic");
    EXPECT_EQ(event->Phylum, Model->Source() + ":0") << "no table list, so no suggested bet";
    EXPECT_EQ(event->Class, "room_click") << "a source that is a number is a room's card";
    EXPECT_EQ(event->Family, "4");
    EXPECT_EQ(event->Value, 500);
    // The game's id comes first and the table's id second, so 55 and 9 give "55:9".
    EXPECT_EQ(event->Attribute, "55:9");
}

TEST_F(TableControllersTest, TheEndOfAGameTellsBothMarketingTrackersOfTheFirstFinishedGame)
{
    OpenFullTable();
    // Only the game's end is raised, without a hand being played. The attribution entry ends in 7,
    // the user's id, and comes before the analytics one.
    Model->OnGameEnd.Raise();
    Settle();
    EXPECT_EQ(Marketing->Events,
              (std::vector<std::string>{"attribution once first_game_end 7", "analytics first game end"}));
}

TEST_F(TableControllersTest, TheEndOfAGameAsksAfterTheDailyBonusWhichAHandMayHaveUnlocked)
{
    OpenFullTable();
    // Opening the table must not ask by itself, so the one call counted below comes from the
    // game's end. It is left unanswered, and the fixture's destructor drops it.
    EXPECT_TRUE(Web->Calls.empty());
    Model->OnGameEnd.Raise();
    Settle();
    ASSERT_EQ(Web->Calls.size(), 1u);
    EXPECT_EQ(Web->Parameter(0, "claim_daily_bonus"), "0") << "an information call, no claim";
}

TEST_F(TableControllersTest, TheTableMenuLeadsToFeedbackWithItsScreenAndToSettingsWithoutSignOut)
{
    OpenFullTable();
    // Set to another origin first, so the check proves that the controller overwrites it with
    // "ingame".
    Feedback->Origin = "menu";
    Game()->OnFeedbackPressed({0xFF, 0xD8});
    Settle();
    EXPECT_EQ(Feedback->Origin, "ingame");
    EXPECT_EQ(Feedback->ScreenShotBytes, std::optional<std::string>("\xFF\xD8"));
    EXPECT_TRUE(Context->IsOpen<FeedbackController>());

    // An empty capture must clear the stored bytes. If they were left alone, the picture of the
    // first press would go out with the second feedback.
    Game()->OnFeedbackPressed({});
    EXPECT_FALSE(Feedback->ScreenShotBytes) << "an earlier capture is not sent again";

    Tracker->Events.clear();
    Game()->OnSettingsPressed();
    Settle();
    EXPECT_TRUE(Context->IsOpen<SettingsController>());
    const auto settingsView = Views->Last<LoggedOutSettingsView>(ViewName::SettingsView);
    ASSERT_TRUE(settingsView);
    // Compared with an optional holding false, so the check also fails if the controller never
    // told the view anything about the button.
    EXPECT_EQ(settingsView->LogoutShown, std::optional<bool>(false));
    ASSERT_FALSE(Tracker->Events.empty());
    EXPECT_EQ(Tracker->Events[0].Counter, "click");
    EXPECT_EQ(Tracker->Events[0].Kingdom, "table");
    EXPECT_EQ(Tracker->Events[0].Phylum, "settings");
}

/*
 * Runs the popups of a game table with real controllers, models and sequencer, and with fakes for
 * the views, requests, audio, tracking, VIP data and animations. TableTestContext holds the five
 * controllers, and InGamePopupManager opens and closes the start and end popups as the state in
 * Game changes. A test seats players, changes the state or raises an event, lets queued work run
 * with Settle or AdvanceSeconds, and then reads the last fake view made or presses its listener.
 * The fixture begins between games, so the pre-game popup is already up when a test body starts.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Animations/ChipsCurrencyAnimationController.h"
#include "Core/Controller/Concrete/Animations/ICurrencyAnimationController.h"
#include "Core/Controller/Concrete/Game/Chat/ChatController.h"
#include "Core/Controller/Concrete/Game/Popups/EndGamePopupController.h"
#include "Core/Controller/Concrete/Game/Popups/IStartGamePopUpController.h"
#include "Core/Controller/Concrete/Game/Popups/InGamePopupManager.h"
#include "Core/Controller/Concrete/Game/Popups/StartGamePopUpController.h"
#include "Core/Controller/Concrete/LevelUp/LevelUpController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Level/LevelService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Runtime/Handle.h"
#include "TablePopupFakes.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using namespace Quadrel::Core::Testing::Popups;

namespace {

class FakeEndGameView final : public FakeView, public IEndGamePopupView
{
public:
    void SetEndGamePopupListener(Handle<IEndGamePopupListener> listener) override { Listener = std::move(listener); }
    void Fill(const std::vector<TablePlayerPtr>& players, std::int64_t winnerChips, bool isSafeBroken,
              std::int64_t safeAmount, bool isTie, ActiveGameModel::GameMode) override
    {
        Players = players;
        // The controller hands over the pot and the safe separately, and the fake adds them up
        // when the safe is broken: 1,500 and 4,000 read 5,500, while an unbroken safe leaves
        // 1,500.
        WinnerChips = isSafeBroken ? winnerChips + safeAmount : winnerChips;
        Tie = isTie;
        SafeBroken = isSafeBroken;
    }
    // Counts the call and starts no countdown; a test plays its end by calling OnClickNewGame.
    void DisposeAfterCountdown() override { ++Armed; }
    void OnLanguageUpdated(bool, std::int64_t winnerChips) override { LanguageChips = winnerChips; }

    Handle<IEndGamePopupListener> Listener;
    std::vector<TablePlayerPtr> Players;
    // Both figures start at -1, so one that was not set cannot be taken for a real amount.
    std::int64_t WinnerChips = -1;
    std::int64_t LanguageChips = -1;
    bool Tie = false;
    bool SafeBroken = false;
    int Armed = 0;
};

class FakeStartView final : public FakeView, public IStartGamePopUpView
{
public:
    void SetListener(Handle<IStartGamePopUpListener> listener) override { Listener = std::move(listener); }
    void SetText(const std::string& infoKey, std::int64_t bet, std::int64_t pot, int commission) override
    {
        Info = infoKey;
        Figures = {bet, pot, commission};
    }
    void SetLeaveButtonActive(bool isActive) override { Leave = isActive; }
    void SetStartButtonActive(bool isActive) override { Start = isActive; }
    void StartTimer(float duration) override { Timer = duration; }
    void Reset() override
    {
        // The text becomes "0" and not empty, because ShowWaitForTimer really does show an empty
        // text; a view that was just reset can thus be told from one showing the countdown.
        Info = "0";
        Timer = -1;
        Leave = Start = false;
    }
    void SetPotInfo(bool available, int) override { SafeAvailable = available; }
    void OnLanguageUpdate(std::int64_t, std::int64_t, int) override {}

    Handle<IStartGamePopUpListener> Listener;
    std::string Info;
    std::array<std::int64_t, 3> Figures{};
    // The idle value is -1 because 0 is a duration that a test expects to be passed.
    float Timer = -1;
    bool Leave = false;
    bool Start = false;
    bool SafeAvailable = false;
};

class FakeLevelUpView final : public FakeView, public ILevelUpView
{
public:
    void SetListener(Handle<ILevelUpListener> listener) override { Listener = std::move(listener); }
    void ShowLevelUp(const std::string& name, std::int32_t prev, std::int32_t level, std::int64_t prize) override
    {
        // One string holds all four arguments, so a test compares the whole call at once, as in
        // "Deniz 0->10 5000".
        Shown = Format("{0} {1}->{2} {3}", name, prev, level, prize);
    }
    void SetVip(VipGradeType grade, const VipLevel&) override { Grade = grade; }

    Handle<ILevelUpListener> Listener;
    std::string Shown;
    // Stays empty until SetVip is called, so comparing the grade also proves that the call was
    // made.
    std::optional<VipGradeType> Grade;
};

class FakeChatView final : public FakeView, public IChatView
{
public:
    // Holds just the lines that arrive while the chat is open; those from before are read through
    // the listener's GetMessageList.
    void OnMessageReceived(const ChatMessageModel& model) override { Lines.push_back(model.Content); }
    void OnSpectatorUpdated() override { ++SpectatorReloads; }
    void SetListener(Handle<IChatListener> listener, Handle<IChatReportButtonClickListener>) override
    {
        Listener = std::move(listener);
    }
    void SetOnSpectatorSelectedAction(std::function<void(std::int64_t)>) override {}
    void SetActive(bool isActive) override { On = isActive; }
    void SetSpectatorSectionActive(bool isActive) override { SpectatorTab = isActive; }

    Handle<IChatListener> Listener;
    std::vector<std::string> Lines;
    int SpectatorReloads = 0;
    bool On = false;
    bool SpectatorTab = false;
};

class FakeFlyInView final : public FakeView, public ICurrencyAnimationView
{
public:
    void SetListener(Handle<ICurrencyAnimationListener> listener) override { Listener = std::move(listener); }
    // The returned task stays open until the test completes Done, which leaves time to look at the
    // state between start and end. A second start would replace the source of the first.
    Task<CurrencyAnimationData> StartAnimation(CurrencyAnimationData data) override
    {
        Started = data;
        return Done.emplace().GetTask();
    }

    Handle<ICurrencyAnimationListener> Listener;
    std::optional<CurrencyAnimationData> Started;
    std::optional<TaskCompletionSource<CurrencyAnimationData>> Done;
};

class RecordingCurrencyAnimations final : public ICurrencyAnimationService
{
public:
    // Completes at once, so a popup that waits for the fly-in is not held up here; the test looks
    // at what was asked for.
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Played.push_back({currency, amount});
        return Task<>::Completed();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }

    std::vector<CurrencyAnimationData> Played;
};

// Offers the controllers to the sequencer and the tests without a full game screen. The type given
// to Add is also the one the tests pass to Find: the interface for the start, level-up and chips
// controllers.
class TableTestContext final : public BaseContext
{
public:
    explicit TableTestContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<EndGamePopupController>(New<EndGamePopupController>(ServiceLocator, Handle<IContext>(this)));
        Add<IStartGamePopUpController>(New<StartGamePopUpController>(ServiceLocator, Handle<IContext>(this)));
        Add<ILevelUpController>(New<LevelUpController>(ServiceLocator, Handle<IContext>(this)));
        Add<ChatController>(New<ChatController>(ServiceLocator, Handle<IContext>(this)));
        Add<IChipsCurrencyAnimationController>(
            New<ChipsCurrencyAnimationController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

// Makes a new object on each call. Tests that check which player is shown keep the pointer, since
// a second player with the same id, seat and name would not compare equal to it.
TablePlayerPtr Player(std::int64_t id, int seat, std::string name)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = id;
    player->Position = seat;
    player->UserName = std::move(name);
    return player;
}

// The position is 1 whatever the name, so these lines differ in name and content alone.
ChatMessageModel Line(std::string name, std::string content)
{
    ChatMessageModel line;
    line.SenderName = std::move(name);
    line.Content = std::move(content);
    line.SenderPosition = 1;
    return line;
}

class TablePopupsTest : public ShellTest
{
protected:
    TablePopupsTest()
    {
        User->UserId = "1";
        User->Username = "Deniz";
        User->SetChips(12000);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<SettingsModel>(Settings);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<ITrackService>(Tracking);
        MasterBound->Add<IAudioController>(Audio);
        MasterBound->Add<ITimingManager>(Timing);
        MasterBound->Add<IRoomsService>(Rooms);
        MasterBound->Add<ILevelService>(Levels);
        MasterBound->Add<IVipService>(Vip);
        MasterBound->Add<ICurrencyAnimationService>(Animations);
        MasterBound->Add(Chat);
        Views->Makers[ViewName::EndGamePopup] = [] { return New<FakeEndGameView>(); };
        Views->Makers[ViewName::StartGamePopUp] = [] { return New<FakeStartView>(); };
        Views->Makers[ViewName::LevelUp] = [] { return New<FakeLevelUpView>(); };
        Views->Makers[ViewName::ChatView] = [] { return New<FakeChatView>(); };
        Views->Makers[ViewName::ChipsAnim] = [] { return New<FakeFlyInView>(); };
        Remote->Connected.Raise();
        Vip->Info = UserVipInfo{.Point = 10, .Level = VipGradeType::Gold};
        Vip->Level = VipLevel{.LevelName = VipGradeType::Gold, .LevelBonusGiftPercentage = 15};
        Game->GameCost = 500;
        Game->MaxPlayerCount = 4;
        Game->GamePotData.SetReward(-1);
        // The context comes before the sequencer, which needs a handle to it. The locator and the
        // table's values above must be complete by then, because Initialize acts on the state
        // right away and opens the pre-game popup.
        Context = New<TableTestContext>(BoundTo(ContextInitializerType::Game));
        Popups = New<InGamePopupManager>(BoundTo(ContextInitializerType::Game), Handle<IContext>(Context.get()));
        // Nothing covers the screen here: the sequencer applies the table's state at once.
        Popups->Initialize();
        Settle();
    }
    ~TablePopupsTest() override
    {
        // The sequencer goes first, as it holds a handle to the context and opens popups through
        // it.
        Popups->Dispose();
        Context->Dispose();
    }

    // May be called again within a test to change who is at the table, as when a second player
    // joins a lone one.
    void Seat(std::vector<TablePlayerPtr> players) { Game->InitPlayers(players); }

    /// Ends a hand with `winner`, as the game server's end message leaves the model.
    void EndHand(const TablePlayerPtr& winner, bool special = false)
    {
        // The pot and the winner must be in the model before the state turns to Ending, since that
        // change is what brings up the result; without chips in the pot no result is shown. The
        // second that then passes is enough for the popup to open and play its first sound.
        Game->GamePot = 1500;
        Game->LastWinnerData = std::make_shared<WinnerData>(std::nullopt, winner, 7, special, false, false);
        Game->GameState.SetValue(ActiveGameModel::State::Ending);
        AdvanceSeconds(1);
    }

    std::shared_ptr<FakeEndGameView> EndView() const { return Views->Last<FakeEndGameView>(ViewName::EndGamePopup); }
    std::shared_ptr<FakeStartView> StartView() const { return Views->Last<FakeStartView>(ViewName::StartGamePopUp); }

    // User, Requests and Timing must stay above Rooms and Levels, whose initialisers use them.
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<SettingsModel> Settings = New<SettingsModel>(New<MemoryPrefs>(), "en");
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<RecordingTracking> Tracking = New<RecordingTracking>();
    std::shared_ptr<RecordingAudio> Audio = New<RecordingAudio>();
    std::shared_ptr<TweenTimingManager> Timing = New<TweenTimingManager>();
    std::shared_ptr<RoomsService> Rooms = New<RoomsService>(Requests, Remote, Timing, User);
    // The user model is enough here: the one test that uses this service calls just
    // OnLevelUpdated.
    std::shared_ptr<LevelService> Levels = New<LevelService>(User, nullptr, nullptr, nullptr);
    std::shared_ptr<FakeVipService> Vip = New<FakeVipService>();
    std::shared_ptr<RecordingCurrencyAnimations> Animations = New<RecordingCurrencyAnimations>();
    std::shared_ptr<GameChatMessages> Chat = New<GameChatMessages>();
    // These two stay empty until the constructor body has filled the locator, as they are built
    // from it.
    std::shared_ptr<TableTestContext> Context;
    std::shared_ptr<InGamePopupManager> Popups;
};

TEST_F(TablePopupsTest, AWonHandShowsTheWinnerFirstWithTheSoundsAndTheNextHandFollowsTheCountdown)
{
    const auto me = Player(1, 0, "Deniz");
    const auto bot = Player(2, 1, "Bot");
    // The bot is seated first, so finding the winner at index 0 below proves that the list was
    // reordered.
    Seat({bot, me});
    // Playing closes the pre-game popup that the fixture left open, so the check that it is shown
    // at the end needs it to be opened again.
    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    EndHand(me);

    const auto view = EndView();
    ASSERT_TRUE(view && view->Shown);
    ASSERT_EQ(view->Players.size(), 2U);
    EXPECT_EQ(view->Players[0], me);
    EXPECT_EQ(view->WinnerChips, 1500);
    EXPECT_FALSE(view->Tie);
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"GetChips"});
    ASSERT_EQ(Tracking->Events.size(), 1U);
    EXPECT_EQ(Tracking->Events[0].Class, "win:duz");
    EXPECT_EQ(Tracking->Events[0].Value, 1500);
    EXPECT_EQ(Audio->Played, std::vector<std::string>{"BonusCollect"});
    // One second after the hand ended there was just BonusCollect; Win follows within the next two
    // seconds, so a check made too early would miss it.
    AdvanceSeconds(2);
    EXPECT_EQ(Audio->Played, (std::vector<std::string>{"BonusCollect", "Win"}));

    // The countdown's end starts the next hand: the result closes and the pre-game popup opens.
    view->Listener->OnClickNewGame();
    Settle();
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Starting);
    EXPECT_FALSE(Context->IsOpen<EndGamePopupController>());
    ASSERT_TRUE(StartView());
    EXPECT_TRUE(StartView()->Shown);
    // Closing the result stops the Win sound but not BonusCollect.
    EXPECT_EQ(Audio->Stopped, std::vector<std::string>{"Win"});
}

TEST_F(TablePopupsTest, ADrawShowsEveryoneAsADrawWithoutSoundTrackingOrRefresh)
{
    Seat({Player(1, 0, "Deniz"), Player(2, 1, "Bot")});
    // The chips in the pot get a result shown at all, and the empty winner data is what makes it a
    // draw.
    Game->GamePot = 1500;
    Game->LastWinnerData = nullptr;
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    AdvanceSeconds(1);

    const auto view = EndView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Tie);
    EXPECT_EQ(view->Players.size(), 2U);
    EXPECT_TRUE(Tracking->Events.empty());
    EXPECT_TRUE(Audio->Played.empty());
    EXPECT_TRUE(Requests->Sent.empty());
}

TEST_F(TablePopupsTest, ASpectatorSeesTheResultWithoutSoundRefreshOrLossTracking)
{
    // Without a seat the hand is neither won nor lost by this user: the result still opens, but no
    // event, sound or chip request follows.
    Game->MyPosition = ActiveGameModel::NoSeat;
    const auto winner = Player(2, 1, "Bot");
    Seat({winner, Player(3, 2, "Other")});
    EndHand(winner);

    ASSERT_TRUE(EndView());
    EXPECT_EQ(EndView()->Players.front(), winner);
    EXPECT_TRUE(Tracking->Events.empty());
    EXPECT_TRUE(Audio->Played.empty());
    EXPECT_TRUE(Requests->Sent.empty());
}

TEST_F(TablePopupsTest, ABrokenSafeAddsTheRewardTheTableRememberedBeforeClearingIt)
{
    const auto me = Player(1, 0, "Deniz");
    Seat({me, Player(2, 1, "Bot")});
    Game->IsSafeEarned = true;
    Game->GamePot = 1500;
    Game->LastWinnerData = std::make_shared<WinnerData>(std::nullopt, me, 7, true, false, false);
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    AdvanceSeconds(1);
    // With the safe broken the sequencer leaves the popup to the table, which opens it after the safe animation,
    // by which time the safe in the model reads 0.
    EXPECT_FALSE(EndView());
    // From here on the model reads 0, so the 4,000 can come from the open data alone. With the pot
    // of 1,500 it gives the 5,500 expected of both the view and the tracked event.
    Game->GamePotData.SetReward(0);
    Context->Open<EndGamePopupController>(EndGamePopupOpenData{.SafeReward = 4000});
    AdvanceSeconds(1);

    const auto view = EndView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->SafeBroken);
    EXPECT_EQ(view->WinnerChips, 5500);
    ASSERT_EQ(Tracking->Events.size(), 1U);
    EXPECT_EQ(Tracking->Events[0].Value, 5500);
    EXPECT_EQ(Tracking->Events[0].Class, "win:tarvo");
    Settings->SetLanguageCode("tr");
    // On a language change the controller passes the full total itself, unlike in Fill, where the
    // pot and the safe are separate.
    EXPECT_EQ(view->LanguageChips, 5500);
}

TEST_F(TablePopupsTest, ATableEnteredBetweenGamesShowsThePreGamePopupOnceTheScreenIsUncovered)
{
    // Nothing needs to be opened here: the fixture has already run the sequencer, and a table
    // without seated players gets the line about waiting for others.
    ASSERT_TRUE(StartView());
    EXPECT_TRUE(StartView()->Shown);
    EXPECT_EQ(StartView()->Info, "owner_waiting");
}

TEST_F(TablePopupsTest, AHandWithoutChipsInThePotShowsNoResultAndPlayingClosesBothPopups)
{
    Seat({Player(1, 0, "Deniz"), Player(2, 1, "Bot")});
    Game->AmITableOwner = true;
    // The test sets no pot, so this state has nothing to show and the move to Starting goes
    // straight to the pre-game popup.
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    Game->GameState.SetValue(ActiveGameModel::State::Starting);
    Settle();
    ASSERT_TRUE(StartView());
    // With two players seated the owner is offered the start.
    EXPECT_EQ(StartView()->Info, "owner_start_game");
    EXPECT_FALSE(EndView());

    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    Settle();
    EXPECT_FALSE(Context->IsOpen<StartGamePopUpController>());
    EXPECT_FALSE(StartView()->Shown);
}

TEST_F(TablePopupsTest, ThePreGamePopupSaysWhatTheTableWaitsFor)
{
    // The controller is asked directly before the popup is opened again. CurrentState reads the
    // model at the time of the call, so each change below shows at once, without an event in
    // between.
    const auto controller = As<StartGamePopUpController>(Context->Find(typeid(IStartGamePopUpController)));
    Seat({Player(1, 0, "Deniz")});
    EXPECT_EQ(controller->CurrentState(), StartGamePopUpStates::WaitingForOthers);
    Game->AmITableOwner = true;
    // Owning the table is not enough: a lone player still has to wait for others.
    EXPECT_EQ(controller->CurrentState(), StartGamePopUpStates::WaitingForOthers);
    Seat({Player(1, 0, "Deniz"), Player(2, 1, "Bot")});
    EXPECT_EQ(controller->CurrentState(), StartGamePopUpStates::YouCanStart);
    Game->AmITableOwner = false;
    EXPECT_EQ(controller->CurrentState(), StartGamePopUpStates::WaitingForOwner);
    // Someone without a seat has nothing to wait for or start, so the state is Hide and Open
    // returns false, whatever the number of players.
    Game->MyPosition = ActiveGameModel::NoSeat;
    EXPECT_EQ(controller->CurrentState(), StartGamePopUpStates::Hide);
    EXPECT_FALSE(Context->Open<IStartGamePopUpController>());

    // Back in seat 0, with two players and without ownership, the popup opens on the line about
    // waiting for the owner.
    Game->MyPosition = 0;
    Context->Open<IStartGamePopUpController>();
    Settle();
    const auto view = StartView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Info, "waiting");
    // The press comes from a player who does not own the table, so no request may go out.
    view->Listener->OnStartGameButtonPressed();
    EXPECT_TRUE(Requests->Sent.empty());

    // The owner's start brings the countdown; its end says the game is about to start, without buttons.
    Game->OnGameStartedByOwner.Raise(5);
    EXPECT_EQ(view->Timer, 5);
    EXPECT_TRUE(view->Leave);
    view->Listener->OnTimerFinished();
    EXPECT_EQ(view->Info, "game_about_to_start");
    EXPECT_FALSE(view->Leave);
    EXPECT_FALSE(view->Start);

    // A departure stops the countdown; the table waits for the owner again.
    Game->OnPlayerLeft.Raise(Player(3, 2, "Gone"));
    // The player who left was not among those seated, so two remain and the line is again the one
    // for the owner. With a lone player left it would be the one about waiting for others.
    EXPECT_EQ(view->Info, "waiting");
    view->Listener->OnLeaveButtonPressed();
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"ReturnToRoom"});
}

TEST_F(TablePopupsTest, ThePreGamePopupsLinesCanBeAskedForByName)
{
    Seat({Player(1, 0, "Deniz"), Player(2, 1, "Bot")});
    const auto popup = As<IStartGamePopUpController>(Context->Find(typeid(IStartGamePopUpController)));
    Context->Open<IStartGamePopUpController>();
    Settle();
    const auto view = StartView();
    ASSERT_TRUE(view);
    struct Case
    {
        // Pointing at the method lets one loop call all four; the other three fields are what the
        // view must show after the call.
        void (IStartGamePopUpController::*Show)();
        std::string Info;
        bool Leave;
        bool Start;
    };
    // ShowYouCanStart is the only one of the four that shows the start button, while the leave
    // button stays on in all of them.
    for (const Case& c : {Case{&IStartGamePopUpController::ShowYouCanStart, "owner_start_game", true, true},
                          Case{&IStartGamePopUpController::ShowWaitForOthers, "owner_waiting", true, false},
                          Case{&IStartGamePopUpController::ShowWaitForOwner, "waiting", true, false},
                          Case{&IStartGamePopUpController::ShowWaitForTimer, "", true, false}}) {
        ((*popup).*c.Show)();
        EXPECT_EQ(view->Info, c.Info);
        EXPECT_EQ(view->Leave, c.Leave) << c.Info;
        EXPECT_EQ(view->Start, c.Start) << c.Info;
    }
    EXPECT_EQ(view->Timer, 0) << "the countdown starts with what the server last announced (none: the default)";

    Context->Close<IStartGamePopUpController>();
    Settle();
    // Read after the close has settled, so the next check compares against what closing left
    // behind. In an open popup ShowYouCanStart would turn this button on.
    const bool start = view->Start;
    popup->ShowYouCanStart();
    EXPECT_EQ(view->Start, start) << "a closed popup is left alone";
}

TEST_F(TablePopupsTest, ALevelUpCollectedLowersTheChipsCompletesTheTaskAndPlaysTheFlyIn)
{
    // The test opens nothing itself: the report of level 10 with a prize of 5,000 is enough to
    // bring up the popup.
    Levels->OnLevelUpdated(5000, 10, "ten", 0, 100, 0);
    Settle();
    const auto view = Views->Last<FakeLevelUpView>(ViewName::LevelUp);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Shown, "Deniz 0->10 5000");
    EXPECT_EQ(view->Grade, VipGradeType::Gold);
    int chipEvents = 0;
    // Subscribed after the popup has opened, so the count holds just the updates that the claim
    // causes.
    User->OnChipsUpdated.AddForEventLifetime([&] { ++chipEvents; });

    view->Listener->OnClaim();
    Settle();
    // 12,000 less the prize of 5,000 gives 7,000. The claim lowers the figure and hands the same
    // 5,000 to the fly-in.
    EXPECT_EQ(User->Chips(), 7000);
    EXPECT_GE(chipEvents, 1);
    ASSERT_EQ(Animations->Played.size(), 1U);
    EXPECT_EQ(Animations->Played[0], (CurrencyAnimationData{Currency::Chip, 5000}));
    EXPECT_FALSE(Context->IsOpen<LevelUpController>());
}

TEST_F(TablePopupsTest, ALevelUpPopupThatIsRefusedOrClosedUncollectedStillEndsItsOpenersWait)
{
    const auto popup = As<ILevelUpController>(Context->Find(typeid(ILevelUpController)));
    const LevelUpControllerData data{.NewLevel = 3, .PrevLevel = 2, .Prize = 100, .UserName = "Deniz"};

    // No VIP data yet: the popup refuses, a task asked for earlier ends, and the opener is told nothing opened.
    Vip->Info.reset();
    const Task<bool> earlier = popup->ControllerTask();
    // The result is empty when nothing opened and otherwise holds the task that ends with the
    // popup, so an opener must check it before waiting.
    EXPECT_FALSE(OpenLevelUpPopup(*Context, data));
    EXPECT_TRUE(earlier.IsCanceled());

    // An empty UserVipInfo is enough to let the popup open: what counts is that there is data, not
    // what it says.
    Vip->Info = UserVipInfo{};
    const auto opened = OpenLevelUpPopup(*Context, data);
    ASSERT_TRUE(opened);
    Settle();
    EXPECT_FALSE(opened->IsCompleted());
    // Closing without OnClaim cancels the task instead of completing it, so the opener's wait
    // ends, while the chips stay at 12,000 and no fly-in is played.
    Context->Close<ILevelUpController>();
    Settle();
    EXPECT_TRUE(opened->IsCanceled());
    EXPECT_TRUE(Animations->Played.empty());
    EXPECT_EQ(User->Chips(), 12000);
}

TEST_F(TablePopupsTest, TheChatFollowsTheTablesLinesSendsAndHandsItsTranscriptToAReport)
{
    Chat->AddMessage(Line("Ayşe", "selam"));
    // OpenOrClose returns true when it has opened the chat and false when it has closed it, so the
    // same call serves for both here.
    EXPECT_TRUE(Context->OpenOrClose<ChatController>());
    Settle();
    const auto view = Views->Last<FakeChatView>(ViewName::ChatView);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->On);
    EXPECT_TRUE(view->SpectatorTab);
    EXPECT_EQ(view->Listener->GetMessageList().size(), 1U);

    Chat->AddMessage(Line("Bot", "iyi oyunlar"));
    EXPECT_EQ(view->Lines, std::vector<std::string>{"iyi oyunlar"});
    view->Listener->SendChatMessage("merhaba");
    EXPECT_EQ(Requests->Take(), std::vector<std::string>{"ChatMessage"});
    ASSERT_TRUE(Game->OnChatRequested);
    // The transcript has one "name: text" line for each message received, from before and after
    // opening. "merhaba" is not in it: it went out as a request and has not come in as a message.
    EXPECT_EQ(Game->OnChatRequested(), "Ayşe: selam\nBot: iyi oyunlar\n");

    // Closing slides the panel away and keeps the view for the next open.
    EXPECT_FALSE(Context->OpenOrClose<ChatController>());
    Settle();
    EXPECT_FALSE(view->On);
    EXPECT_EQ(Views->Last<FakeChatView>(ViewName::ChatView), view);
}

TEST_F(TablePopupsTest, AChipFlyInStartsWithItsDataReportsProgressAndEndsWhenItsViewHasPlayed)
{
    const auto flyIn = As<ChipsCurrencyAnimationController>(Context->Find(typeid(IChipsCurrencyAnimationController)));
    // Both tasks are taken before Open, which shows that a caller may start waiting before there
    // is an animation.
    const Task<CurrencyAnimationData> started = flyIn->AnimationStartedTask();
    const Task<CurrencyAnimationData> ended = flyIn->AnimationEndedTask();
    std::vector<float> progress;
    flyIn->OnCurrencyAnimationProgress().AddForEventLifetime(
        [&](CurrencyAnimationData, float value) { progress.push_back(value); });
    ASSERT_TRUE(Context->Open<IChipsCurrencyAnimationController>(CurrencyAnimationData{Currency::Chip, 750}));
    Settle();
    const auto view = Views->Last<FakeFlyInView>(ViewName::ChipsAnim);
    ASSERT_TRUE(view && view->Started);
    EXPECT_EQ(view->Started->Amount, 750);
    EXPECT_TRUE(started.IsSucceeded());
    // Progress is passed on to subscribers while the animation runs, and does not complete the end
    // task.
    view->Listener->OnAnimationProgress(0.5F);
    EXPECT_EQ(progress, std::vector<float>{0.5F});
    EXPECT_FALSE(ended.IsCompleted());

    // Completing the view's own task is what ends the fly-in: the end task succeeds with the
    // amount of 750 and the controller closes.
    view->Done->TrySetResult(*view->Started);
    Settle();
    ASSERT_TRUE(ended.IsSucceeded());
    EXPECT_EQ(ended.Result().Amount, 750);
    EXPECT_FALSE(Context->IsOpen<ChipsCurrencyAnimationController>());
}

TEST_F(TablePopupsTest, AChipFlyInOpenedWithTicketsShowsNothingAndCancelsItsTasks)
{
    const auto flyIn = As<ChipsCurrencyAnimationController>(Context->Find(typeid(IChipsCurrencyAnimationController)));
    const Task<CurrencyAnimationData> ended = flyIn->AnimationEndedTask();
    // This controller plays chips, so other currencies are refused before a view is made.
    EXPECT_FALSE(Context->Open<IChipsCurrencyAnimationController>(CurrencyAnimationData{Currency::Ticket, 3}));
    Settle();
    EXPECT_TRUE(ended.IsCanceled());
    // Asked for after the refusal, the start task is pending, not already cancelled like the end
    // task taken before it.
    EXPECT_TRUE(flyIn->AnimationStartedTask().IsCompleted() == false);
    EXPECT_FALSE(Views->Last<FakeFlyInView>(ViewName::ChipsAnim));
}

} // namespace

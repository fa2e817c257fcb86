/*
 * Runs the Vured game controller and the end popup controller on the real game model, animation
 * manager and context base, with fakes for the views and services around them. The fixture fills
 * the locators, seats the user and a bot, and opens the game controller; a test then raises a
 * model or service event and reads what the fakes wrote down. Opening and closing are tasks, so
 * `Settle` has to run before their results are read. The thread through the later tests is the end
 * of a hand: the end popup opens at once unless a level-up popup is still up, and it counts from
 * the tiles that the animation manager passes on.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/LevelUp/ILevelUpController.h"
#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"
#include "Core/Controller/Concrete/Vured/VuredGameController.h"
#include "Core/Controller/Concrete/Vured/VuredGameEndPopupController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

// Keeps the last stake but the full list of multiplier calls, because the tests also check how
// often the multiplier was set.
class FakeVuredHud final : public FakeView, public IVuredGameUIView
{
public:
    void SetListener(Handle<IVuredGameListener> listener) override { Listener = std::move(listener); }
    void SetGameData(std::int64_t bet) override { Bet = bet; }
    void OnVuredGameEnded() override { ControlsHidden = true; }
    void SetMultiplier(int multiplier, bool triggerAnimation) override
    {
        // Puts the value and the animation flag into one string: 2 with animation becomes "2 pop",
        // and 1 without it becomes "1".
        Multipliers.push_back(Format("{0}{1}", multiplier, triggerAnimation ? " pop" : ""));
    }

    Handle<IVuredGameListener> Listener;
    std::int64_t Bet = 0;
    bool ControlsHidden = false;
    std::vector<std::string> Multipliers;
};

// Has nothing to record; the fixture registers it for `VuredGameBase`, and no test reads it back.
class FakeVuredFelt final : public FakeView, public IVuredGameBaseUIView
{};

/// Records what the end popup was asked to show.
class FakeEndPopupView final : public FakeView, public IVuredGameEndPopup
{
public:
    void SetVuredGameEndListener(Handle<IVuredGameEndListener>) override {}
    void Initialize(const std::vector<TileViewHandle>& tiles, const TileViewHandle&,
                    const std::vector<VuredGameEndRow>& rows, int tableMultiplier, Handle<IVuredAnimationManager>,
                    bool isDraw, int totalMultiplier) override
    {
        // Three tiles, two rows and multipliers 3 and 9 give "3 tiles, 2 rows, x3 to x9". Just the
        // sizes of the lists are kept, so empty tile handles will do in a test.
        Shown.push_back(Format("{0} tiles, {1} rows, x{2} to x{3}{4}", tiles.size(), rows.size(), tableMultiplier,
                               totalMultiplier, isDraw ? ", draw" : ""));
    }
    // This and `SetMultiplier` leave no trace, so `Shown` has one entry for each `Initialize` call
    // and nothing else.
    void UpdatePlayers(const std::vector<VuredGameEndRow>&, bool) override {}
    void SetMultiplier(int, bool) override {}

    std::vector<std::string> Shown;
};

// Lets a test play the level service: raising `LevelUp` is the same as a level gained, and the
// remaining members do nothing.
class LevelEvents final : public ILevelService
{
public:
    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string>& OnExperienceUpdate() override
    {
        // The interface returns a reference, so a real event has to stand behind it. It is private
        // because no test raises it.
        return _experience;
    }
    Event<std::int32_t, std::int32_t, std::int64_t>& OnLevelUp() override { return LevelUp; }
    void UpdateExperience(std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string, std::int64_t) override {}
    void OnLevelUpdated(std::int64_t, std::int32_t, std::string, std::int64_t, std::int64_t, std::int32_t) override {}
    bool HasLeveledUp() const override { return false; }
    void ClearGainedExperienceHistory() override {}
    void ClearLevelUpHistory() override {}
    bool TryGetExperienceDelta(ExperienceHistory&, ExperienceHistory&, std::int64_t&) const override { return false; }

    Event<std::int32_t, std::int32_t, std::int64_t> LevelUp;

private:
    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string> _experience;
};

class HiddenChest final : public ITimeBonusManager
{
public:
    Task<> CreateTimeBonus(Handle<IContext>, Platform::Vector3, std::function<void()>) override
    {
        // An already completed task, so a caller that awaits the chest does not get stuck here.
        return Task<>::Completed();
    }
    void DestroyView() override {}
    void OnClick() override {}
    void SetParticleTargetPosition(Platform::Vector3) override {}
    void SetTimeBonusData(std::vector<TimeBonusPhase>, int, std::int64_t, bool) override {}
    void SetCoolDown() override {}
    void Claim(std::int64_t, bool, int) override {}
    void HideView() override { ++Hides; }

    int Hides = 0;
};

/// The level-up popup: it opens only when VIP data is there, and ends its task as the test says.
class FakeLevelUp final : public DisposableBaseController<LevelUpControllerData>, public ILevelUpController
{
public:
    using DisposableBaseController::DisposableBaseController;

    bool IsPreconditionsSatisfied() const override { return HasVipData; }
    Task<bool> ControllerTask() override
    {
        // Makes a fresh completion source for this opening and drops that of an earlier one. Until
        // this has run, `_task` is empty.
        _task.emplace();
        return _task->GetTask();
    }
    const std::optional<LevelUpControllerData>& LevelUpData() const override { return ControllerOpenData; }
    // Needs `ControllerTask` to have run, since it reaches through the optional `_task`. That is
    // why the tests call `Settle` between raising the level-up and ending the popup.
    void Collect() { _task->SetResult(true); }
    // Ends the task by cancelling it, so whoever awaits it gets no `true`. The same precondition
    // holds as for `Collect`.
    void CloseWithoutCollect() { _task->SetCanceled(); }

    bool HasVipData = true;

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::LevelUp);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    std::optional<TaskCompletionSource<bool>> _task;
};

/// Stands for the end popup; the test sees whether it opened.
class EndPopup final : public BaseController<>, public IVuredGameEndPopupController
{
public:
    using BaseController::BaseController;

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromMiddle<IView>(ViewName::VuredEndGamePopup);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

class VuredTableContext final : public BaseContext
{
public:
    explicit VuredTableContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        // The assignment inside the call keeps the concrete fake for the tests, while the context
        // knows it by its interface. The game controller below is kept in the same way.
        Add<ILevelUpController>(LevelUp = New<FakeLevelUp>(ServiceLocator, Handle<IContext>(this)));
        Add<IVuredGameEndPopupController>(New<EndPopup>(ServiceLocator, Handle<IContext>(this)));
        Add<IGameController>(Game = New<VuredGameController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }

    std::shared_ptr<FakeLevelUp> LevelUp;
    std::shared_ptr<VuredGameController> Game;
};

// Builds a two-player table with a stake of 500 and trump 7, and has the game controller open
// before a test body starts.
class VuredGameControllerTest : public ShellTest
{
protected:
    VuredGameControllerTest()
    {
        // The same id, as text, as the number 1001 given to the player at position 0 below, which
        // makes that player the user.
        User->UserId = "1001";
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ILevelService>(Level);
        MasterBound->Add<ITimeBonusManager>(Chest);
        MasterBound->Add<VuredModel>(New<VuredModel>(New<MemoryPrefs>()));
        Views->Makers[ViewName::VuredGameView] = [] { return New<FakeVuredHud>(); };
        Views->Makers[ViewName::VuredGameBase] = [] { return New<FakeVuredFelt>(); };
        Remote->Connected.Raise();
        Game->GameCost = 500;
        Game->GameType = ActiveGameModel::GameMode::Vured;
        Game->SetTrump(7);
        auto me = std::make_shared<TablePlayer>();
        me->UserId = 1001;
        me->Position = 0;
        auto bot = std::make_shared<TablePlayer>();
        bot->UserId = -1;
        bot->Position = 1;
        Game->InitPlayers(std::vector{me, bot});
        Game->MyPosition = 0;
        const auto locator = BoundTo(ContextInitializerType::Game);
        // The context gets the very manager that the fixture holds, so a tile or rack event raised
        // by a test reaches the controllers. It has to be bound before the context builds its
        // controllers from this locator.
        locator->Add<IVuredAnimationManager>(Animations);
        Context = New<VuredTableContext>(locator);
        Context->Open<IGameController>();
        Settle();
    }
    // A destructor's body runs before the members are destroyed, so the controllers are disposed
    // while the model and the fakes they use are still there.
    ~VuredGameControllerTest() override { Context->Dispose(); }

    // Looks the view up by name on each call and gives null if none was made, hence the null check
    // in the first test.
    std::shared_ptr<FakeVuredHud> Hud() const { return Views->Last<FakeVuredHud>(ViewName::VuredGameView); }
    bool EndPopupOpen() const { return Context->IsOpen<EndPopup>(); }
    // Ends the hand with no tiles and no winner (null and -1), then lets the work that follows
    // finish. The last flag marks a draw and is false here.
    void EndHand()
    {
        Game->GameEnd(std::vector<std::vector<int>>{}, nullptr, -1, false, false, false);
        Settle();
    }

    // Members are initialised in the order they are declared: `Tiles` is built from `Game`, and
    // `Animations` from both, so `Game` must stay above them.
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<LevelEvents> Level = New<LevelEvents>();
    std::shared_ptr<HiddenChest> Chest = New<HiddenChest>();
    std::shared_ptr<VuredTileHelper> Tiles = New<VuredTileHelper>(Game);
    std::shared_ptr<VuredAnimationManager> Animations = New<VuredAnimationManager>(Game, Tiles);
    // Filled in the constructor's body and not here, because its controllers are built from a
    // locator that must be bound first.
    std::shared_ptr<VuredTableContext> Context;
};

TEST_F(VuredGameControllerTest, TheHudShowsTheStakeAndAVuredDiscardRaisesTheMultiplierOnce)
{
    const auto hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->Bet, 500);
    EXPECT_EQ(Game->SourceValue, "risky");
    Game->IsGameActive = true;
    // The tile that counts follows from the fixture's trump, 7. Adding `DeckCount` gives the
    // second copy of the same tile, which counts on its own.
    const int vured = Tile::Successor(7);
    // Tiles landing on a stack that flies no star (the real stacks' flights are shown with the board's views).
    for (const int tile : {vured, vured + Tile::DeckCount, vured, 5})
        Animations->PlayTileStarAnimation({}, {}, tile, false);
    // The first entry comes from the opening and does not pop. The two copies then take the
    // multiplier from 1 to 2 and from 2 to 3; the repeated first copy and tile 5 add no entry.
    EXPECT_THAT(hud->Multipliers, ElementsAre("1", "2 pop", "3 pop")) << "a spent or ordinary tile counts nothing";
    EXPECT_EQ(Game->Multiplier, 3);
}

// The leave question says that leaving costs the stake: a hand that ends while it is open closes it, and one that it
// answered already leaves the popups alone.
TEST_F(VuredGameControllerTest, TheLeaveQuestionStillOpenWhenTheHandEndsGoes)
{
    Game->IsGameActive = true;
    // Both passes run on one fixture, so the counter is set back at the start of a pass and the
    // game state at its end.
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered" : "open");
        Popups->Disposes = 0;
        Context->Game->OnLeaveTablePressed();
        ASSERT_FALSE(Popups->Popups.empty());
        if (answered)
            Popups->Popups.back()->LeftButton->ButtonAction();
        // Read after the answer, so that a dispose caused by the answer itself is left out and the
        // difference shows just what the state change did.
        const int before = Popups->Disposes;
        Game->GameState.SetValue(ActiveGameModel::State::Ending);
        EXPECT_EQ(Popups->Disposes - before, answered ? 0 : 1);
        // Puts the hand back in play, so that the second pass again moves from Playing to Ending.
        Game->GameState.SetValue(ActiveGameModel::State::Playing);
    }
}

TEST_F(VuredGameControllerTest, TheEndPopupOpensAtOnceWhenNoLevelUpPopupOpenedAndTheChestHides)
{
    // Must be set before the event, as the fake reports this value when it is asked whether it may
    // open.
    Context->LevelUp->HasVipData = false;
    Level->LevelUp.Raise(3, 4, 1000);
    // There is no `Settle` in between: a popup that may not open must leave no wait behind, or the
    // end popup would be held back for nothing.
    EXPECT_FALSE(Context->Game->IsWaitingForLevelUp());
    EndHand();
    EXPECT_TRUE(EndPopupOpen());
    EXPECT_EQ(Chest->Hides, 1);
    EXPECT_TRUE(Hud()->ControlsHidden);
}

TEST_F(VuredGameControllerTest, TheEndPopupWaitsForAnOpenLevelUpPopupHoweverItCloses)
{
    Level->LevelUp.Raise(3, 4, 1000);
    // Lets the popup open and its `ControllerTask` run; without it `CloseWithoutCollect` would
    // find no task to end.
    Settle();
    EXPECT_TRUE(Context->Game->IsWaitingForLevelUp());
    EndHand();
    // The hand is over, but the end popup is held back for as long as the level-up task is
    // unfinished.
    EXPECT_FALSE(EndPopupOpen());
    Context->LevelUp->CloseWithoutCollect();
    Settle();
    EXPECT_TRUE(EndPopupOpen());
    // The chips are asked for once even though the prize was not collected and the task ended as
    // cancelled.
    EXPECT_THAT(Requests->Sent, ElementsAre("GetChips"));
}

TEST_F(VuredGameControllerTest, ACollectedLevelPrizeAsksForTheChipsBeforeTheEndPopup)
{
    Level->LevelUp.Raise(3, 4, 1000);
    Settle();
    Context->LevelUp->Collect();
    Settle();
    // Checked before `EndHand`, which proves that the request comes from collecting the prize and
    // not from the end of the hand.
    EXPECT_THAT(Requests->Sent, ElementsAre("GetChips"));
    EXPECT_FALSE(Context->Game->IsWaitingForLevelUp());
    EndHand();
    EXPECT_TRUE(EndPopupOpen());
}

TEST_F(VuredGameControllerTest, TheEndPopupCountsFromTheRacksWinningTilesWhetherTheyComeBeforeOrAfterItOpens)
{
    // The popup's view now records its calls. The maker has to be in place before the first hand
    // ends, because that already opens a view of this name.
    Views->Makers[ViewName::VuredEndGamePopup] = [] { return New<FakeEndPopupView>(); };
    const auto locator = BoundTo(ContextInitializerType::Game);
    const auto open = [&] {
        const auto popup = New<VuredGameEndPopupController>(locator, Handle<IContext>(Context));
        static_cast<void>(popup->Show());
        Settle();
        return popup;
    };
    // Looks up the newest view on each call: a popup that opens gets its own view, whose list
    // starts empty.
    const auto shown = [&] { return Views->Last<FakeEndPopupView>(ViewName::VuredEndGamePopup)->Shown; };
    Game->Multiplier = 3;
    Game->TotalMultiplier = 9;
    Game->GameEnd(std::vector<std::vector<int>>{{0, 1, 2}}, Game->GetPlayers()[0], 41, false, false, false);
    Settle();
    // Three empty handles, as many as the winning hand has tiles; the fake view counts them and
    // does not look inside.
    const std::vector<TileViewHandle> rack(3);

    // The rack laid the hand out first.
    auto first = New<VuredGameEndPopupController>(locator, Handle<IContext>(Context));
    // The controller already exists but is not shown yet, so it has to hold on to these tiles
    // until its view is there.
    Animations->TriggerTilesOfGameEndAction(rack, {});
    static_cast<void>(first->Show());
    Settle();
    EXPECT_THAT(shown(), ElementsAre("3 tiles, 2 rows, x3 to x9"));

    // The popup opened first: it starts again from the tiles when they come.
    const auto second = open();
    // This popup was made after the earlier trigger and has no tiles, so a popup counts from what
    // arrives during its own life.
    EXPECT_THAT(shown(), ElementsAre("0 tiles, 2 rows, x3 to x9"));
    Animations->TriggerTilesOfGameEndAction(rack, {});
    // The second entry is on the same view and is there without a `Settle`, so the restart happens
    // within the trigger call itself.
    EXPECT_THAT(shown(), ElementsAre("0 tiles, 2 rows, x3 to x9", "3 tiles, 2 rows, x3 to x9"));

    // A draw counts nothing, whenever the tiles come.
    Game->GameEnd(std::nullopt, nullptr, -1, false, false, true);
    const auto draw = open();
    Animations->TriggerTilesOfGameEndAction(rack, {});
    // The total stays at the table's 3, and the tiles that come later add no second entry.
    EXPECT_THAT(shown(), ElementsAre("0 tiles, 2 rows, x3 to x3, draw"));
}

} // namespace

TEST_F(VuredGameControllerTest, TheEndPopupRowsShowTheChipChangeAndExperienceAsTheyAre)
{
    // Taken from the localisation at run time, so the expected text follows whichever language is
    // loaded.
    const std::string xp = Util::Localized("experience_shortened_uppercase_text");
    // A gain, a loss and no change: the three cases in which a sign could be added to the amount.
    for (const std::int64_t change : {std::int64_t{8100}, std::int64_t{-3000}, std::int64_t{0}}) {
        auto player = std::make_shared<TablePlayer>();
        player->UserName = "Ayşe";
        player->ChipChange = change;
        player->GainedExperienceAmount = 10;
        // `RowsOf` needs no open popup. The null entry stands for a player who is gone and must be
        // skipped, not read.
        const auto rows = VuredGameEndPopupController::RowsOf({player, nullptr});
        ASSERT_EQ(rows.size(), 1U) << "a missing player has no row";
        EXPECT_EQ(rows[0].ChipChange, Util::ChipFormat(change)) << "no sign of its own beside the amount";
        EXPECT_EQ(rows[0].Experience, "10 " + xp);
        EXPECT_EQ(rows[0].UserName, "Ayşe");
    }
}

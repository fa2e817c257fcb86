/*
 * Drives TimeBonusManager through table openings, hands, claims and cool-downs, and checks the
 * orders it gives to the chest, the request sender and the notifications. SetTimeBonusData loads
 * the state, CreateTimeBonus has the fixture's factory make a chest a step later, and changes of
 * the game state then start or pause it. The chest only records calls and does not count down, so
 * a test that needs elapsed table time writes it into ChestModel itself. DestroyView ends a table,
 * after which another chest can be made.
 */
#include "Core/Controller/IController.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/TimeBonus/ILocalNotifications.h"
#include "Core/Service/TimeBonus/ITimeBonusController.h"
#include "Core/Service/TimeBonus/TimeBonusManager.h"
#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

/// Writes down what the manager asks of the chest.
class RecordingChest final : public ITimeBonusController, public IController
{
public:
    bool IsOpaque() const override { return false; }
    bool IsSuperior() const override { return false; }
    bool IsWidget() const override { return true; }
    bool PressCloseButton() override { return false; }
    Event<>& OnViewOpened() override { return _opened; }
    Event<>& OnViewClosed() override { return _closed; }
    Task<> Show(std::function<void()>) override
    {
        Calls.push_back("show");
        return Task<>::Completed();
    }
    Task<> Hide() override
    {
        Calls.push_back("hide");
        return Task<>::Completed();
    }
    void Focus() override {}
    void UnFocus() override {}
    bool TriggersTransitionAnimation() const override { return false; }
    bool TriggerLoadingAnimation() const override { return false; }
    bool ViewLoading() const override { return false; }
    bool IsActive() const override { return true; }
    bool IsPreconditionsSatisfied() const override { return true; }
    void ChangeRenderMode(bool) override {}
    void OnDisconnected() override {}
    void Dispose() override { Calls.push_back("dispose"); }

    void Initialize(Platform::Vector3, std::function<void()>) override { Calls.push_back("init"); }
    void OpenChest() override {}
    // The stage may be -1, which is what the manager passes when a claim leads into a cool-down.
    void PassNextStage(int nextStage, std::int64_t prize) override
    {
        Calls.push_back(Format("next {0} {1}", nextStage, prize));
    }
    void SetTargetPosition(Platform::Vector3) override {}
    void Start(int remainingTime) override { Calls.push_back(Format("start {0}", remainingTime)); }
    void Pause() override { Calls.push_back("pause"); }
    void Resume() override { Calls.push_back("resume"); }

    std::vector<std::string> Calls;

private:
    Event<> _opened;
    Event<> _closed;
};

// Keeps ids and due times and drops the texts. Cancellations are logged even when nothing was
// scheduled under that id.
class RecordingNotifications final : public ILocalNotifications
{
public:
    void Schedule(int id, DateTime due, const std::string&, const std::string&) override
    {
        Scheduled.push_back({id, due});
    }
    void Cancel(int id) override { Cancelled.push_back(id); }

    std::vector<std::pair<int, DateTime>> Scheduled;
    std::vector<int> Cancelled;
};

class TimeBonusManagerTest : public LoopTest
{
protected:
    TimeBonusManagerTest()
    {
        Platform::Provide<Platform::Localization>(std::make_shared<Platform::Localization>(_texts.Path()));
        // The id matches the player seated below, and that seat matches MyPosition, so by default
        // the user counts as playing. Tests turn this off through MyPosition.
        User->UserId = "1001";
        auto me = std::make_shared<TablePlayer>();
        me->UserId = 1001;
        me->Position = 0;
        Game->InitPlayers(std::vector{me});
        Game->MyPosition = 0;
    }

    // The second number of a phase is its countdown in seconds: passing to stage 0 starts the
    // chest with 300.
    static std::vector<TimeBonusPhase> ThreePhases() { return {{1000, 300}, {2000, 600}, {5000, 900}}; }

    /// Builds the chest of a table and gives it to the test.
    RecordingChest& Table()
    {
        // The chest is made in a later frame, hence the Step. Each call replaces Chest, so don't
        // use a reference from an earlier call afterwards.
        Manager->CreateTimeBonus({}, {}, {});
        Step();
        EXPECT_TRUE(Chest) << "a chest was made";
        return *Chest;
    }

    TemporaryFolder _texts;
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<Quadrel::Core::Testing::RecordingRequests> Requests =
        New<Quadrel::Core::Testing::RecordingRequests>();
    std::shared_ptr<RecordingNotifications> Notifications = New<RecordingNotifications>();
    std::shared_ptr<RecordingChest> Chest;
    /// The model as the chest gets it, which its countdown writes.
    std::shared_ptr<TimeBonusModel> ChestModel;
    // Must stay below the members it uses: they are initialised in the order of declaration, and
    // the services given here have to exist first. The factory also writes Chest and ChestModel.
    std::shared_ptr<TimeBonusManager> Manager = New<TimeBonusManager>(
        TimeBonusManager::Services{.Requests = Requests,
                                   .Game = Game,
                                   .User = User,
                                   .Notifications = New<TimeBonusNotificationCenter>(Notifications)},
        [this](std::shared_ptr<TimeBonusModel> model, Handle<IContext>) {
            ChestModel = std::move(model);
            Chest = New<RecordingChest>();
            return Chest;
        });
};

TEST_F(TimeBonusManagerTest, WithoutPhasesNoChestIsMade)
{
    Manager->SetTimeBonusData({}, 0, 100, false);
    Manager->CreateTimeBonus({}, {}, {});
    Step();
    EXPECT_FALSE(Chest);
    // Closing a table that never got a chest has to work as well.
    Manager->DestroyView();
}

TEST_F(TimeBonusManagerTest, ASignOutForgetsTheChestOfTheAccount)
{
    // No time left and a prize of 2000 outside a cool-down make the chest claimable at once.
    Manager->SetTimeBonusData(ThreePhases(), 0, 2000, false);
    ASSERT_TRUE(Manager->Model().CanClaim);
    Manager->Clear();
    EXPECT_FALSE(Manager->Model().CanClaim);
    // The emptied phase list puts the manager back in the state where no chest is made.
    EXPECT_TRUE(Manager->Model().TimeList.empty());
    Manager->CreateTimeBonus({}, {}, {});
    Step();
    EXPECT_FALSE(Chest) << "an account whose sign-in brings no chest has none";
}

TEST_F(TimeBonusManagerTest, TheCountdownRunsOnlyWhileTheUserPlaysAHand)
{
    Manager->SetTimeBonusData(ThreePhases(), 250, 2000, false);
    RecordingChest& chest = Table();
    EXPECT_THAT(chest.Calls, ElementsAre("init", "show")) << "no hand runs yet";
    // Set before the state changes, since the countdown needs an active game as well as a running
    // hand.
    Game->IsGameActive = true;
    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    // Each new hand sends a fresh start with the model's remaining time, not a resume. It is 250
    // both times because the recording chest never lowers it.
    EXPECT_THAT(chest.Calls, ElementsAre("init", "show", "start 250", "pause", "start 250"));

    chest.Calls.clear();
    Game->ReturnToRoom();
    Manager->DestroyView();
    // Returning to the room and destroying the view each pause the chest, so a second pause in a
    // row must do no harm.
    EXPECT_THAT(chest.Calls, ElementsAre("pause", "pause", "dispose"));
}

TEST_F(TimeBonusManagerTest, SpectatorsAndTournamentTablesNeverCount)
{
    Manager->SetTimeBonusData(ThreePhases(), 250, 2000, false);
    Game->IsGameActive = true;
    // A spectator's chest is initialised but never shown, while the tournament table below shows
    // its chest and just never starts it.
    Game->MyPosition = -1;
    RecordingChest& watching = Table();
    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    EXPECT_THAT(watching.Calls, ElementsAre("init"));
    Manager->DestroyView();

    Game->MyPosition = 0;
    Game->GameType = ActiveGameModel::GameMode::Vedozo;
    RecordingChest& tournament = Table();
    // The state is still Playing from the first table, so Starting makes the next Playing a real
    // change.
    Game->GameState.SetValue(ActiveGameModel::State::Starting);
    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    EXPECT_THAT(tournament.Calls, ElementsAre("init", "show"));
}

TEST_F(TimeBonusManagerTest, AClaimPassesToTheNextStageAndCountsOnOnlyDuringAHand)
{
    Manager->SetTimeBonusData(ThreePhases(), 0, 5000, false);
    EXPECT_TRUE(Manager->Model().CanClaim);
    RecordingChest& chest = Table();
    Game->IsGameActive = true;
    Game->GameState.SetValue(ActiveGameModel::State::Playing);
    EXPECT_THAT(chest.Calls, ElementsAre("init", "show")) << "a prize waits to be claimed";

    // A click only sends the request; the chest moves on when Claim is called with the outcome.
    Manager->OnClick();
    EXPECT_THAT(Requests->Sent, ElementsAre("TimeBonus"));
    Manager->Claim(5000, false, 0);
    // The claimed 5000 is the last phase's amount and the next stage is 0, whose countdown of 300
    // starts at once because a hand is running.
    EXPECT_THAT(chest.Calls, ElementsAre("init", "show", "pause", "next 0 5000", "start 300"));

    chest.Calls.clear();
    Game->IsGameActive = false;
    Manager->Claim(1000, true, 3600);
    // Entering the cool-down hands over stage -1 and 3600 s. With no active game the chest is
    // paused right after its start, so it holds the time without counting.
    EXPECT_THAT(chest.Calls, ElementsAre("pause", "next -1 1000", "start 3600", "pause"));
}

TEST_F(TimeBonusManagerTest, ACoolDownCountsTheTimeAwayFromTablesOnce)
{
    Manager->SetTimeBonusData(ThreePhases(), 3600, 0, true);
    Game->IsGameActive = true;
    RecordingChest& first = Table();
    // No hand has begun, yet the chest starts: a cool-down does not wait for Playing, and the end
    // of a hand does not pause it.
    EXPECT_THAT(first.Calls, ElementsAre("init", "show", "start 3600"));
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    EXPECT_THAT(first.Calls, ElementsAre("init", "show", "start 3600")) << "a cool-down runs between hands";

    // The chest counted 600 s at the table; then the user goes back to the room for 600 s.
    AdvanceSeconds(600);
    Chest->Calls.clear();
    // Stands in for the chest's own countdown: 3600 - 600 = 3000.
    ChestModel->RemainingTime = 3000;
    Game->ReturnToRoom();
    Manager->DestroyView();
    AdvanceSeconds(600);
    Table();
    // The 600 s spent away come off what the chest left: 3000 - 600 = 2400.
    EXPECT_EQ(Manager->Model().RemainingTime, 2400);
    EXPECT_EQ(Manager->Model().PassedTime, 600);

    // A table left without a return to the room, as after a Vured hand, is not counted twice.
    Manager->DestroyView();
    Table();
    // No time has passed since the last table, so the value holds. Taking the same absence off
    // again would give 1800.
    EXPECT_EQ(Manager->Model().RemainingTime, 2400);
}

TEST_F(TimeBonusManagerTest, TheReminderIsSentOnlyAtWakingHours)
{
    const DateTime now = DateTime::Now();
    // Seconds to the next time the clock shows the hour. At 14:00, hour 10 is already past today,
    // so it means tomorrow, 20 h or 72000 s away. An hour that is exactly now also moves to the
    // next day, so the result is not 0.
    const auto secondsUntil = [&](int hour) {
        DateTime due = now.Date().AddHours(hour);
        if (due <= now)
            due = due.AddDays(1);
        return static_cast<int>((due - now).TotalSeconds());
    };
    // This cool-down would end at 3 in the night, so no reminder is scheduled; the next one ends
    // at 10 and gets one.
    Manager->SetTimeBonusData(ThreePhases(), secondsUntil(3), 0, true);
    EXPECT_TRUE(Notifications->Scheduled.empty());
    Manager->SetTimeBonusData(ThreePhases(), secondsUntil(10), 0, true);
    ASSERT_EQ(Notifications->Scheduled.size(), 1U);
    EXPECT_EQ(Notifications->Scheduled[0].first, TimeBonusNotificationCenter::NotificationId);
    EXPECT_EQ(Notifications->Scheduled[0].second.Hour(), 10);
    Manager->SetTimeBonusData(ThreePhases(), 100, 1000, false);
    EXPECT_EQ(Notifications->Scheduled.size(), 1U) << "no reminder outside a cool-down";
    // Three calls of SetTimeBonusData give three cancellations, including the first, when there
    // was no reminder to drop.
    EXPECT_EQ(Notifications->Cancelled.size(), 3U) << "each new state drops the old reminder";
}

} // namespace

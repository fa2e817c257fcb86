/*
 * Checks how the time bonus controller moves between counting down, a prize ready to claim and
 * cooling down. Open fills the shared model, creates the controller around it and loads a chest
 * view that logs each call as text. The tests then act on both ends, calling the controller's own
 * methods and the view's listener, and compare the log, the model, the info bar lines, the popups
 * and the sent requests. A real manager with recording requests stands between a tap and the
 * server.
 */
#include "Core/Controller/Concrete/TimeBonus/TimeBonusController.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/TimeBonus/TimeBonusManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

/// The chest as the controller drives it: one line per call.
class FakeChestView final : public FakeView, public ITimeBonusView
{
public:
    void Initialize(std::shared_ptr<TimeBonusModel>, Platform::Vector3, Handle<ITimeBonusListener> listener,
                    ActiveGameModel::GameMode) override
    {
        Listener = std::move(listener);
        Calls.push_back("init");
    }
    void OpenChest() override { Calls.push_back("open"); }
    void Tick(int time) override { Calls.push_back(Format("tick {0}", time)); }
    void PassNextPhase(std::int64_t prize, int nextStage) override
    {
        Calls.push_back(Format("next {0} {1}", prize, nextStage));
    }
    void StartTimer(int remainingTime) override { Calls.push_back(Format("timer {0}", remainingTime)); }
    void PauseTimer() override { Calls.push_back("pause"); }
    void CloseChestList() override { Calls.push_back("close list"); }

    Handle<ITimeBonusListener> Listener;
    std::vector<std::string> Calls;
};

class RecordingPopupManager final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Popups.push_back(std::move(model)); }
    void Dispose() override {}

    std::vector<std::shared_ptr<BasicPopupModel>> Popups;
};

class TimeBonusControllerTest : public ShellTest
{
protected:
    TimeBonusControllerTest()
    {
        Views->Makers[ViewName::TimeBonus] = [] { return New<FakeChestView>(); };
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<InfoBarModel>(InfoBar);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<ITimeBonusManager>(Manager);
        Game->SourceValue = "risky";
        // The text is read while the event runs, so each shown message is kept even if a later one
        // replaces it.
        InfoBar->OnMessageShow.AddForEventLifetime([this] { InfoLines.push_back(InfoBar->GetCurrentMessage()); });
    }

    /// The chest of a table with the manager's model in the given state, shown and loaded.
    std::shared_ptr<FakeChestView> Open(int remaining, bool isCoolDown)
    {
        // Each pair is a prize and its length. With a current prize of 2000 the length is 600, so
        // 249 remaining means 351 passed, which the countdown test checks.
        const std::vector<TimeBonusPhase> phases{{1000, 300}, {2000, 600}, {5000, 900}};
        Model->SetData(phases, remaining, 2000, isCoolDown);
        Chest = New<TimeBonusController>(MasterBound, Handle<IContext>(), Model);
        Chest->Initialize({}, [this] { ++Finished; });
        // Show's task is not awaited; Settle runs the loading to its end, so the view exists on
        // return.
        static_cast<void>(Chest->Show());
        Settle();
        return Views->Last<FakeChestView>(ViewName::TimeBonus);
    }

    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<InfoBarModel> InfoBar = New<InfoBarModel>();
    std::shared_ptr<RecordingPopupManager> Popups = New<RecordingPopupManager>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<TimeBonusModel> Model = std::make_shared<TimeBonusModel>();
    /// Sends the claim.
    std::shared_ptr<TimeBonusManager> Manager =
        New<TimeBonusManager>(TimeBonusManager::Services{.Requests = Requests, .Game = Game, .User = User},
                              TimeBonusManager::ControllerFactory());
    // Null until Open has run.
    std::shared_ptr<TimeBonusController> Chest;
    std::vector<std::string> InfoLines;
    int Finished = 0;
};

TEST_F(TimeBonusControllerTest, APrizeAlreadyReadyOpensTheChestAsSoonAsTheViewLoads)
{
    const auto view = Open(0, false);
    ASSERT_NE(view, nullptr);
    EXPECT_THAT(view->Calls, ElementsAre("init", "open"));
}

TEST_F(TimeBonusControllerTest, TheCountdownWritesTheModelAndOpensTheChestAtItsEnd)
{
    const auto view = Open(250, false);
    Chest->Start(250);
    view->Listener->OnTick(249, 1);
    EXPECT_EQ(Model->RemainingTime, 249);
    EXPECT_EQ(Model->PassedTime, 351);
    // The end of the countdown opens the chest and sets both times to zero. Starting with nothing
    // left then opens it again and does not start a timer of 0.
    view->Listener->OnTimerCompleted();
    EXPECT_EQ(Model->RemainingTime, 0);
    EXPECT_EQ(Model->PassedTime, 0);
    Chest->Start(0);
    EXPECT_THAT(view->Calls, ElementsAre("init", "timer 250", "tick 249", "open", "open"));
}

TEST_F(TimeBonusControllerTest, ATapClaimsAReadyPrizeOrExplainsWhyNot)
{
    const auto view = Open(250, false);
    view->Listener->OnClick();
    EXPECT_THAT(InfoLines, ElementsAre(Util::ChipFormat(2000) + Util::Localized("time_bonus_info_message")));
    EXPECT_TRUE(Requests->Sent.empty());

    // The model is changed directly: the tap is decided by what the model holds at that moment, so
    // no new Start is needed.
    Model->RemainingTime = 0;
    view->Listener->OnClick();
    EXPECT_THAT(Requests->Sent, ElementsAre("TimeBonus"));

    // While cooling down with time left, the tap gives a different line and also closes the chest
    // list.
    Model->IsCoolDown = true;
    Model->RemainingTime = 100;
    view->Listener->OnClick();
    EXPECT_EQ(InfoLines.back(), Util::Localized("time_bonus_not_active"));
    EXPECT_EQ(view->Calls.back(), "close list");
}

TEST_F(TimeBonusControllerTest, AClaimFliesItsChipsThenTheSeatAsksForThemAndThePrizeIsShown)
{
    const auto view = Open(0, false);
    // Stage and prize reach the view in the opposite order, hence "next 2000 1". The claim is
    // blocked at once, while Finished and the popup are expected once the animation has ended.
    Chest->PassNextStage(1, 2000);
    EXPECT_FALSE(Model->CanClaim);
    EXPECT_EQ(view->Calls.back(), "next 2000 1");
    view->Listener->OnFinishAnimation();
    EXPECT_EQ(Finished, 1);
    ASSERT_EQ(Popups->Popups.size(), 1U);
    EXPECT_EQ(Popups->Popups[0]->Message, Util::LocalizedFormat("time_bonus_alert", 2000));

    Chest->PassNextStage(0, 0);
    view->Listener->OnFinishAnimation();
    // The count still holds the popup of the first claim, so one means that nothing was added.
    EXPECT_EQ(Popups->Popups.size(), 1U) << "a cool-down's end pays nothing and shows nothing";
}

} // namespace

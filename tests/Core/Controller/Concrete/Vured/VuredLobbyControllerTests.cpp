/*
 * Drives the real Vured lobby controller through a fake view's listener, with recording fakes for
 * requests, popups and tracking and a schedule that the test steps. The fixture gives the user
 * 8000 chips and three tables, and leaves the lobby closed so that a test can set preferences or
 * flags first. Much of the behaviour hangs on the curtain: the lobby comes and goes behind it, and
 * the tutorial and the automatic play wait until it has lifted. Tests therefore move the curtain
 * step by step and call `Settle` in between. Two tests stand apart and check the carousel's
 * arithmetic and the rules text.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Vured/VuredInfoController.h"
#include "Core/Controller/Concrete/Vured/VuredLobbyController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Fakes/SteppedVuredSchedule.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vured/IVuredPopupService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Vured/VuredCarousel.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

// Tables, index and time keep their latest value, while matchmaking and automatic play keep a
// history, because the tests check how many calls came and in what order.
class FakeVuredLobbyView final : public FakeView, public IVuredLobbyView
{
public:
    void SetListener(Handle<IVuredLobbyListener> listener) override { Listener = std::move(listener); }
    void UpdateTables(const std::vector<VuredTableModel>& tables, int index) override
    {
        Tables = tables;
        Index = index;
    }
    void UpdateBadges(int, bool) override {}
    void UpdateVuredTime(const std::string& text) override { Time = text; }
    void SetMatchMakingState(bool isActive) override { Matchmaking.push_back(isActive); }
    void SetAutoPlay(int index) override { AutoPlays.push_back(index); }
    void OnLanguageChanged() override {}

    Handle<IVuredLobbyListener> Listener;
    std::vector<VuredTableModel> Tables;
    // Starts at -1, so that index 0 can be told from a view that was never updated.
    int Index = -1;
    std::string Time;
    std::vector<bool> Matchmaking;
    std::vector<int> AutoPlays;
};

class RecordingVuredPopups final : public IVuredPopupService
{
public:
    void ShowEnterErrorPopup(int) override { Shown.push_back("enter"); }
    void ShowClosedTablePopup() override { Shown.push_back("closed"); }
    void ShowVuredEndInfoPopup() override { Shown.push_back("end"); }
    // The cost goes into the entry, so a warning for 20000 chips reads "chips 20000".
    void ShowOutOfChipsPopup(std::int64_t cost) override { Shown.push_back(Format("chips {0}", cost)); }
    void ShowTooGoodPopup(std::function<void()> autoPlay, std::function<void()> closed) override
    {
        Shown.push_back("too good");
        // Kept so that the test can press the popup's button itself. `AutoPlay` is empty until
        // this popup has been shown, and calling an empty function throws.
        AutoPlay = std::move(autoPlay);
        Closed = std::move(closed);
    }
    void ShowGenericErrorPopup() override { Shown.push_back("generic"); }
    void SetContext(Handle<IContext>) override {}

    std::vector<std::string> Shown;
    std::function<void()> AutoPlay, Closed;
};

class RecordingTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        // An empty field still keeps its slash, so an event without a family reads
        // "risky_lobby/play_now/500:5000:20000//12".
        Events.push_back(
            Format("{0}/{1}/{2}/{3}/{4}", event.Kingdom, event.Phylum, event.Class, event.Family, event.Attribute));
    }
    std::vector<std::string> Events;
};

/// Stands for the tutorial, which opens over the lobby.
class Tutorial final : public DisposableBaseController<>, public IVuredTutorialController
{
public:
    using DisposableBaseController::DisposableBaseController;

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::VuredTutorialView);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

class VuredTestContext final : public BaseContext
{
public:
    explicit VuredTestContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IVuredLobbyController>(New<VuredLobbyController>(ServiceLocator, Handle<IContext>(this)));
        Add<IVuredTutorialController>(New<Tutorial>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class VuredLobbyTest : public ShellTest
{
protected:
    VuredLobbyTest()
    {
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<VuredModel>(Vured);
        MasterBound->Add<IVuredTimeManager>(Schedule);
        MasterBound->Add<ITrackService>(Tracking);
        MasterBound->Add<IVuredPopupService>(Popups);
        Views->Makers[ViewName::VuredLobbyView] = [] { return New<FakeVuredLobbyView>(); };
        Remote->Connected.Raise();
        User->SetChips(8'000);
        Vured->Id = "12";
        // The fields are id, cost, upper limit and lower limit. With 8000 chips the user is above
        // table 1 (1000 to 5000), fits table 2 (5000 to 20000) and is below table 3, which starts
        // at 20000.
        Vured->SetTablesData({{1, 100, 5'000, 1'000}, {2, 500, 20'000, 5'000}, {3, 2'000, 0, 20'000}});
        Context = New<VuredTestContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~VuredLobbyTest() override { Context->Dispose(); }

    // Opens the lobby and brings the curtain fully down, but does not lift it. A curtain that is
    // already down is left alone, which the test of the new game relies on.
    std::shared_ptr<FakeVuredLobbyView> Open()
    {
        Context->Open<IVuredLobbyController>();
        Settle();
        // The lobby comes in behind the curtain; it is up once the curtain has come down.
        if (Curtain->GetState() == ITransitionController::State::Opening) {
            EndCurtainOpen();
            Settle();
        }
        return Views->Last<FakeVuredLobbyView>(ViewName::VuredLobbyView);
    }
    /// Lifts the curtain that the lobby's opening lowered.
    void LiftCurtain()
    {
        // The state names are the curtain's own: `Opening` is its way down over the screen and
        // `Closing` its way up. In another state this does nothing.
        if (Curtain->GetState() == ITransitionController::State::Closing) {
            EndCurtainClose();
            Settle();
        }
    }
    // Asks for the view and not the controller; it turns false again once the tutorial has been
    // closed.
    bool TutorialOpen() const { return Views->Last(ViewName::VuredTutorialView) != nullptr; }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    // Built from `Prefs`, so it must stay declared below it.
    std::shared_ptr<VuredModel> Vured = New<VuredModel>(Prefs);
    std::shared_ptr<SteppedVuredSchedule> Schedule = New<SteppedVuredSchedule>();
    std::shared_ptr<RecordingTracking> Tracking = New<RecordingTracking>();
    std::shared_ptr<RecordingVuredPopups> Popups = New<RecordingVuredPopups>();
    std::shared_ptr<VuredTestContext> Context;
};

TEST_F(VuredLobbyTest, ShowsEveryTableWithTheOneThatSuitsTheBalanceInFrontAndTheCountdown)
{
    const auto view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Tables.size(), 3U);
    // An index into the list and not an id: table 2, the one that fits 8000 chips, is at index 1.
    EXPECT_EQ(view->Index, 1);
    EXPECT_EQ(view->Time, "Closes in: 10:00");
    Schedule->Tick.Raise(std::string("Closes in: 09:59"));
    EXPECT_EQ(view->Time, "Closes in: 09:59");
}

TEST_F(VuredLobbyTest, TheTutorialOpensByItselfOnTheFirstVisitOnly)
{
    Open();
    // The tutorial is expected only after the curtain has lifted.
    LiftCurtain();
    EXPECT_TRUE(TutorialOpen());
    EXPECT_TRUE(Prefs->GetBool(VuredLobbyController::TutorialShownKey, false));
    // The tutorial lies over the lobby and goes first. Closing the lobby starts a curtain of its
    // own, which has to come down and lift before the second visit.
    Context->Close<IVuredTutorialController>();
    Context->Close<IVuredLobbyController>();
    Settle();
    EndCurtainOpen();
    Settle();
    LiftCurtain();
    Open();
    Settle();
    EXPECT_FALSE(TutorialOpen());
}

TEST_F(VuredLobbyTest, PlayAsksForATableOnlyWhenTheBalanceFitsAndTheWindowIsOpen)
{
    // Marks the tutorial as seen, so that it does not open over the lobby in this test.
    Prefs->SetBool(VuredLobbyController::TutorialShownKey, true);
    const auto view = Open();
    // The listener takes a table's id and not its index: 2 is the table that costs 500.
    view->Listener->OnPlayButtonPressed(2);
    // `Take` also empties the record, so the later checks for no requests cover just the presses
    // made since.
    EXPECT_THAT(Requests->Take(), ElementsAre("VuredPlayNow"));
    EXPECT_EQ(Tracking->Events.back(), "risky_lobby/play_now/500:5000:20000//12");

    // Table 3 asks for at least 20000 chips and the user has 8000, so a warning takes the place of
    // the request.
    view->Listener->OnPlayButtonPressed(3);
    EXPECT_THAT(Popups->Shown, ElementsAre("chips 20000"));
    EXPECT_EQ(Tracking->Events.back(), "warning_popup/seen/2000:20000:0/under_qualified/12");

    // Table 1 ends at 5000 chips, which 8000 exceeds.
    view->Listener->OnPlayButtonPressed(1);
    EXPECT_EQ(Popups->Shown.back(), "too good");
    EXPECT_EQ(Tracking->Events.back(), "warning_popup/seen/100:1000:5000/over_qualified/12");
    Popups->AutoPlay();
    // The view is given an index, 1, which is table 2, the same one that stood in front at the
    // opening.
    EXPECT_THAT(view->AutoPlays, ElementsAre(1)) << "the too-good popup plays at the suggested table";

    view->Listener->OnPlayButtonPressed(99);
    EXPECT_TRUE(Requests->Take().empty());
    EXPECT_EQ(Vured->CurrentTable, VuredTableModel{}) << "an unknown table clears the chosen one";

    // The balance still fits table 2, so it is the closed window alone that stops the request
    // here.
    Schedule->Current = VuredState::Passive;
    view->Listener->OnPlayButtonPressed(2);
    EXPECT_EQ(Popups->Shown.back(), "end");
    EXPECT_TRUE(Requests->Take().empty());
    EXPECT_EQ(Vured->CurrentTable.Id, 2) << "the table is kept even while the window is closed";
}

TEST_F(VuredLobbyTest, FollowsMatchmakingAndClosesWhenTheModeIsLeft)
{
    Prefs->SetBool(VuredLobbyController::TutorialShownKey, true);
    const auto view = Open();
    Vured->IsMatchmaking.SetValue(true);
    Vured->IsMatchmaking.SetValue(false);
    EXPECT_THAT(view->Matchmaking, ElementsAre(true, false));

    view->Listener->OnBackButtonPressed();
    EXPECT_THAT(Requests->Take(), ElementsAre("VuredLeave"));
    EXPECT_TRUE(Context->IsOpen<VuredLobbyController>()) << "the screen waits for the answer";
    // Plays the part of the server's answer: the lobby reacts to the model being reset, not to the
    // button.
    Vured->Reset();
    Settle();
    EXPECT_TRUE(Context->IsOpen<VuredLobbyController>()) << "the lobby goes behind the curtain";
    // The lobby closes once the curtain is fully down, so the player does not see it vanish.
    EndCurtainOpen();
    Settle();
    EXPECT_FALSE(Context->IsOpen<VuredLobbyController>());
    LiftCurtain();
}

TEST_F(VuredLobbyTest, ANewGameFromTheEndPopupPlaysByItselfAfterTheTransitionWithoutTheTutorial)
{
    Vured->ShouldStartMatchmaking = true;
    // Lowers the curtain before the lobby opens, as in a transition from another screen, so `Open`
    // finds it already down.
    Curtain->AnimateOpen();
    Settle();
    const auto view = Open();
    EXPECT_FALSE(TutorialOpen());
    EXPECT_TRUE(view->AutoPlays.empty()) << "the curtain still covers the lobby";
    Curtain->AnimateClose();
    Settle();
    EndCurtainClose();
    EXPECT_THAT(view->AutoPlays, ElementsAre(1));
    EXPECT_FALSE(Vured->ShouldStartMatchmaking);
    // Reports the end of a transition once more. The flag was cleared by the first play, so no
    // second entry may appear.
    Curtain->OnTransitionAnimationCompleted().Raise();
    EXPECT_THAT(view->AutoPlays, ElementsAre(1)) << "the flag is used once";
}

TEST_F(VuredLobbyTest, ANewGameWhoseCurtainIsAlreadyGonePlaysAsSoonAsTheLobbyIsUp)
{
    Vured->ShouldStartMatchmaking = true;
    const auto view = Open();
    EXPECT_TRUE(view->AutoPlays.empty()) << "the lobby's own curtain still covers it";
    // No curtain was down beforehand in this test, so the one that the lobby lowered for itself is
    // what the play waits for.
    LiftCurtain();
    EXPECT_THAT(view->AutoPlays, ElementsAre(1));
    EXPECT_FALSE(Vured->ShouldStartMatchmaking);
}

TEST(VuredCarouselTest, TurningRefillsTheNeighboursAndWrapsCardsAndTables)
{
    // Three cards share five tables. With table 3 on card 0, card 1 takes table 4, and card 2,
    // reached by wrapping back from card 0, takes table 2.
    const VuredCarousel five(3, 5);
    // A map, so that the order in which the cards are returned does not matter.
    std::map<int, int> shown;
    for (const auto& [card, table] : five.Turn(2, 3))
        shown[card] = table;
    EXPECT_EQ(shown, (std::map<int, int>{{0, 3}, {1, 4}, {2, 2}}));

    const VuredCarousel one(1, 1);
    // With one card and one table, even a negative position such as -4 has to fold back to 0.
    for (const auto& [card, table] : one.Turn(0, -4)) {
        EXPECT_EQ(card, 0);
        EXPECT_EQ(table, 0);
    }
}

TEST_F(VuredLobbyTest, TheRulesLastPageCarriesTheCommission)
{
    const std::string rules = VuredInfoController::BuildRules(10);
    EXPECT_NE(rules.find(Util::LocalizedFormat("vured_rules_9", 10)), std::string::npos);
    // No placeholder may be left anywhere in the joined text, not just on the page with the
    // commission.
    EXPECT_EQ(rules.find("{0}"), std::string::npos);
    EXPECT_NE(rules.find("<sprite=\"icons\" index=4>"), std::string::npos);
}

} // namespace

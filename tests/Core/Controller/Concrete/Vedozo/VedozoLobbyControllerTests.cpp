/*
 * Runs the race's lobby with its popup, match making, tutorial and rules controllers over a real
 * race service, with fake views, requests, prefs and tracking around them. Open hands the race and
 * the player's state to the service, opens the lobby and plays the curtain to its end. From there
 * a test presses through a view's listener, or calls the service as the server's answer would, and
 * reads the logs. Take empties a log, so calling it first isolates the step under test. Two
 * separate tests cover the ladder and the popup model's builder, which need no lobby.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Vedozo/VedozoAnnouncementController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoMatchMakeController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoPopupController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoRulesController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoTutorialController.h"
#include "Core/Fakes/AnsweringDravex.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vedozo/VedozoLadder.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Optimization/ExperimentName.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

// Logs each fill and animation as one line in call order, so a test can check what was asked for
// and when. Nothing here finishes an animation; the test reports the end through Listener.
class FakeLobbyView final : public FakeView, public IVedozoLobbyView
{
public:
    void SetListener(Handle<IVedozoLobbyListener> listener) override { Listener = std::move(listener); }
    void FillNotStarted(int, int, const std::vector<Prize>&, const std::vector<VedozoMoney>& fees,
                        std::int64_t finalPrize) override
    {
        Fees = fees;
        Final = finalPrize;
        Log.push_back("not started");
    }
    void FillInProgress(const InProgress& race) override
    {
        Race = race;
        Final = race.FinalPrize;
        Log.push_back(Format("in progress {0}", race.CurrentStep));
    }
    void AnimateMultiplyBigReward(std::int64_t from, std::int64_t to) override
    {
        Log.push_back(Format("count {0}>{1}", from, to));
    }
    void MoveProfileTo(int current, int step) override { Log.push_back(Format("move {0}>{1}", current, step)); }
    void StartChestOpenAnimForMiniPrize(int chest) override { Log.push_back(Format("chest {0}", chest)); }
    void StartChestOpenAnimForFinalPrize(int) override { Log.push_back("final chest"); }
    void SetPlayButtonInteractable(bool) override {}
    void OnVedozoPopUpClosed() override {}
    void OnVedozoPopUpOpened() override { ++PopupsOpened; }
    void AnimateScroller() override { Log.push_back("scroll"); }
    void LockForSeconds(float seconds) override { Log.push_back(Format("lock {0}", seconds)); }
    void SetBlockerActive(bool isActive) override { Blocker = isActive; }

    /// The frame moves, chests and prizes asked for, without the fills.
    std::vector<std::string> Animations() const
    {
        std::vector<std::string> shown;
        for (const auto& line : Log)
            if (!line.starts_with("in progress") && line != "not started")
                shown.push_back(line);
        return shown;
    }

    Handle<IVedozoLobbyListener> Listener;
    std::vector<VedozoMoney> Fees;
    InProgress Race;
    // Stays at -1 until a fill has set it, so a prize of zero can be told from no fill.
    std::int64_t Final = -1;
    std::vector<std::string> Log;
    bool Blocker = false;
    int PopupsOpened = 0;
};

class FakeRacePopupView final : public FakeView, public IVedozoPopupView
{
public:
    // The model is copied, so a test can still press its buttons or read its texts after the
    // controller has let go of its own. Before the first Fill there is no model to press.
    void Fill(const VedozoPopupModel& model) override { Model = std::make_shared<VedozoPopupModel>(model); }
    void SetListener(Handle<IVedozoPopupListener> listener) override { Listener = std::move(listener); }
    // The index counts from 1: in the paired purchase the first offer gives "off 1" and then
    // "bought 1".
    void DeactivateButton(int index) override { Buttons.push_back(Format("off {0}", index)); }
    void ActivateButton(int index) override { Buttons.push_back(Format("on {0}", index)); }
    void OnBuyOptionSuccess(int index) override { Buttons.push_back(Format("bought {0}", index)); }

    // The accessor returns the stored callback, and the second pair of parentheses runs it.
    void PressFirst() const { Model->OnFirstContentClick()(); }
    void PressSecond() const { Model->OnSecondContentClick()(); }

    Handle<IVedozoPopupListener> Listener;
    std::shared_ptr<VedozoPopupModel> Model;
    std::vector<std::string> Buttons;
};

class FakeMatchMakeView final : public FakeView, public IVedozoMatchMakeView
{
public:
    void SetListener(Handle<IVedozoMatchMakeListener> listener) override { Listener = std::move(listener); }
    void FillView(const std::string& name, const std::string& url, bool crown, const std::string& info) override
    {
        // An empty part leaves its bars side by side, so a player without a picture reads
        // "name||False|info".
        Log.push_back(Format("{0}|{1}|{2}|{3}", name, url, crown, info));
    }
    void FillOpponent(const std::string& name, const std::string& url) override
    {
        Log.push_back(Format("opponent {0}|{1}", name, url));
    }
    Handle<IVedozoMatchMakeListener> Listener;
    std::vector<std::string> Log;
};

// One view serves both the rules and the tutorial, because the two interfaces take the same
// listener type and one override fills both.
class FakePageView final : public FakeView, public IVedozoRulesView, public IVedozoTutorialView
{
public:
    void SetListener(Handle<IVedozoPageListener> listener) override { Listener = std::move(listener); }
    Handle<IVedozoPageListener> Listener;
};

class RecordingPopups final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Messages.push_back(model->Message); }
    void Dispose() override {}
    std::vector<std::string> Messages;
};

class RaceTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        // Empty fields keep their place: "join_success||ticket:5||0" has no phylum and no family,
        // and a value of 0.
        Events.push_back(
            Format("{0}|{1}|{2}|{3}|{4}", event.Kingdom, event.Phylum, event.Class, event.Family, event.Value));
    }
    // Hands over the events and leaves an empty list in one step, so the next call returns only
    // what came after.
    std::vector<std::string> Take() { return std::exchange(Events, {}); }
    std::vector<std::string> Events;
};

/// Stands for a screen that the lobby opens: it loads a plain view and does nothing else.
template <class Key, ViewName Name> class StandIn final : public DisposableBaseController<>, public Key
{
public:
    using DisposableBaseController::DisposableBaseController;

protected:
    // Name selects the view and Key is the interface it is registered under, so a test can ask the
    // context whether that screen was opened.
    Task<std::optional<ViewData>> LoadView() override { co_return co_await ViewGenerator->GetViewFromTop<IView>(Name); }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

// Builds the controllers in its constructor and registers each under its interface, so the lobby
// can open the others through the context. The tests ask IsOpen with the concrete type instead.
class RaceContext final : public BaseContext
{
public:
    explicit RaceContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IVedozoLobbyController>(New<VedozoLobbyController>(ServiceLocator, Handle<IContext>(this)));
        Add<IVedozoPopupController>(New<VedozoPopupController>(ServiceLocator, Handle<IContext>(this)));
        Add<IVedozoMatchMakeController>(New<VedozoMatchMakeController>(ServiceLocator, Handle<IContext>(this)));
        Add<IVedozoTutorialController>(New<VedozoTutorialController>(ServiceLocator, Handle<IContext>(this)));
        Add<IVedozoRulesController>(New<VedozoRulesController>(ServiceLocator, Handle<IContext>(this)));
        // The final prize animation is replaced by a plain view; the test plays its part by
        // calling the service.
        Add<IVedozoFinalPrizeAnimController>(
            New<StandIn<IVedozoFinalPrizeAnimController, ViewName::VedozoFinalPrizeAnim>>(ServiceLocator,
                                                                                          Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

VedozoMoney Tickets(std::int64_t amount)
{
    return {amount, VedozoCurrency::Ticket};
}

class VedozoLobbyTest : public ShellTest
{
protected:
    VedozoLobbyTest()
    {
        User->UserId = "42";
        User->SetChips(5'000);
        // The balances cover either entry fee, 1,000 chips or 5 tickets. Tests of a shortfall
        // lower the balance or raise the price.
        User->SetTickets(10);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<ITrackService>(Tracking);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<StoreData>(Store);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<IVedozoService>(Vedozo);
        Views->Makers[ViewName::VedozoLobbyView] = [] { return New<FakeLobbyView>(); };
        Views->Makers[ViewName::VedozoPopupView] = [] { return New<FakeRacePopupView>(); };
        Views->Makers[ViewName::VedozoMatchMakeView] = [] { return New<FakeMatchMakeView>(); };
        Views->Makers[ViewName::VedozoRulesView] = [] { return New<FakePageView>(); };
        Views->Makers[ViewName::VedozoTutorial] = [] { return New<FakePageView>(); };
        Remote->Connected.Raise();
        Race.ID = 7;
        Race.Life = 3;
        Race.Step = 5;
        Race.UserSize = 100;
        // Two alternatives, not a sum: joining takes either the chips or the tickets.
        Race.EntryFee = std::vector<VedozoMoney>{{1'000, "C"}, Tickets(5)};
        // Chests are numbered by the steps that carry a prize: steps 1, 2, 3 and 5 give chests 0,
        // 1, 2 and 3. Step 3 has two entries but one chest.
        Race.Prizes = std::vector<Prize>{{1, "instant", {{500, "C"}}},
                                         {2, "addToFinal", {{800, "C"}}},
                                         {3, "instant", {{1'500, "C"}}},
                                         {3, "addToFinal", {{2'000, "C"}}},
                                         {5, "instant", {{50'000, "C"}, {1, "CROWN"}}}};
        // The context creates its controllers at once, so it comes after the bindings and the view
        // makers.
        Context = New<RaceContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~VedozoLobbyTest() override { Context->Dispose(); }

    /// The player's state as the server sends it: in the race at `step`, with the offers of the test.
    VedozoUser Climbing(int step, UserStatus status = UserStatus::InProgress)
    {
        // No offer is set, so a test adds just the ones it needs. With a status that waits for a
        // step prize, the prize belongs to the step below: at step 4 it is the one of step 3.
        VedozoUser user;
        user.Status = status;
        user.Life = 2;
        user.Step = step;
        user.FinalPrize = std::vector<VedozoMoney>{{50'000, "C"}, {1, "CROWN"}};
        return user;
    }
    void Send(const VedozoUser& user)
    {
        Vedozo->SetVedozoUserData(user);
        Settle();
    }

    /// Opens the lobby as the race's data arrives; the frame last stood on `animatedStep` when one is given.
    std::shared_ptr<FakeLobbyView> Open(const VedozoUser& user, std::optional<int> animatedStep = std::nullopt)
    {
        // The player's state and the frame's last step must be stored before the lobby opens,
        // since the lobby decides from them whether to move the frame.
        Vedozo->SetVedozoUserData(user);
        Vedozo->SetVedozoData(Race);
        if (animatedStep)
            SetAnimatedStep(*animatedStep);
        Context->Open<IVedozoLobbyController>();
        Settle();
        // The curtain stays in each phase until the test ends it. Settle between the two checks
        // lets it go from opening to closing, so the state is read anew for the second.
        if (Curtain->GetState() == ITransitionController::State::Opening) {
            EndCurtainOpen();
            Settle();
        }
        if (Curtain->GetState() == ITransitionController::State::Closing) {
            EndCurtainClose();
            Settle();
        }
        return Views->Last<FakeLobbyView>(ViewName::VedozoLobbyView);
    }
    std::shared_ptr<FakeRacePopupView> PopupView() const
    {
        // Gives the last popup view made, even after that popup has closed, so PopupOpen has to
        // say whether one is showing.
        return Views->Last<FakeRacePopupView>(ViewName::VedozoPopupView);
    }
    bool PopupOpen() const { return Context->IsOpen<VedozoPopupController>(); }
    // The key contains the user id set in the constructor; under another id the controller would
    // not find the saved step.
    void SetAnimatedStep(int step) { Prefs->SetInt(Format(VedozoLobbyController::AnimatedStepKey, "42"), step); }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<RaceTracking> Tracking = New<RaceTracking>();
    std::shared_ptr<RecordingPopups> Popups = New<RecordingPopups>();
    std::shared_ptr<StoreData> Store = New<StoreData>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<TimerManager> Timers = New<TimerManager>();
    // Created from the members above, so it has to be declared after them. Requests, prefs and
    // tracking are the same objects that the locator holds, so one log covers both the service and
    // the controllers.
    std::shared_ptr<VedozoService> Vedozo =
        New<VedozoService>(VedozoService::Collaborators{.RequestService = Requests,
                                                        .Prefs = Prefs,
                                                        .UserModel = User,
                                                        .TrackService = Tracking,
                                                        .CurrencyAnimationService = FlyIns,
                                                        .TimerManager = Timers});
    VedozoData Race;
    std::shared_ptr<RaceContext> Context;
};

TEST_F(VedozoLobbyTest, JoiningPaysWithTheBalanceThatCoversTheFeeAndOtherwiseOffersTheStore)
{
    const auto view = Open(VedozoUser{});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Fees.size(), 2u);
    Requests->Take();
    User->SetTickets(5);
    view->Listener->OnJoinTicketButtonPressed();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoStart T")) << "a balance equal to the fee joins";
    EXPECT_EQ(Tracking->Take().back(), "join_success||ticket:5||0");

    // One chip short of the 1,000 fee: nothing is sent, and a popup offers the store. Its first
    // button leads to the chips section and records why the player came.
    User->SetChips(999);
    view->Listener->OnJoinChipButtonPressed();
    Settle();
    EXPECT_TRUE(Requests->Take().empty());
    ASSERT_NE(PopupView(), nullptr);
    EXPECT_EQ(PopupView()->Model->FirstContentImage(), static_cast<int>(VedozoPopupType::NotEnoughChip));
    EXPECT_TRUE(PopupView()->Model->IsCloseButtonActive());
    PopupView()->PressFirst();
    Settle();
    EXPECT_EQ(Store->StoreSection(), EStoreSection::Chips);
    EXPECT_EQ(Store->NotEnoughReason, "vedozo:not_enough");
    EXPECT_FALSE(PopupOpen());

    Vedozo->InvokeVedozoStartResponseError();
    EXPECT_THAT(Popups->Messages, ElementsAre(Util::Localized("vedozo_generic_error")));
}

TEST_F(VedozoLobbyTest, EachPopupIsHeardOnceHoweverManyWereAskedForBefore)
{
    const auto view = Open(VedozoUser{});
    ASSERT_NE(view, nullptr);
    User->SetChips(999);
    // Three presses before the popup has loaded ask three times for the menu's one popup controller.
    for (int press = 0; press < 3; ++press)
        view->Listener->OnJoinChipButtonPressed();
    Settle();
    ASSERT_TRUE(PopupOpen());
    // Three requests, one popup controller: the lobby must be subscribed to it once, or
    // PopupsOpened would be higher.
    EXPECT_EQ(view->PopupsOpened, 1);
    PopupView()->Listener->OnCloseButtonPressed();
    Settle();
    ASSERT_FALSE(PopupOpen());

    // Each popup may raise the count by exactly one. Had an earlier request left its subscription
    // behind, a later popup would count twice or more.
    for (int popup = 2; popup <= 3; ++popup) {
        view->Listener->OnJoinChipButtonPressed();
        Settle();
        ASSERT_TRUE(PopupOpen()) << "popup " << popup;
        EXPECT_EQ(view->PopupsOpened, popup) << "popup " << popup;
        PopupView()->Listener->OnCloseButtonPressed();
        Settle();
        ASSERT_FALSE(PopupOpen()) << "popup " << popup;
    }
}

TEST_F(VedozoLobbyTest, TheFrameClimbsOneStepAndThenTheOffersAreDecided)
{
    VedozoUser user = Climbing(2);
    user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(3)}}};
    const auto view = Open(user, 1);
    // The saved step 1 and the actual step 2 reach the view one lower, as 0 and 1.
    EXPECT_THAT(view->Animations(), ElementsAre("move 0>1"));
    EXPECT_FALSE(PopupOpen()) << "the offers wait for the frame";
    // The test plays the view's part by reporting the end of the move. After that the saved step
    // is 2, so the next visit has no move to repeat, and the insurance offer appears.
    view->Listener->OnProfileFrameMoveAnimComplete();
    Settle();
    EXPECT_EQ(Prefs->GetInt(Format(VedozoLobbyController::AnimatedStepKey, "42"), 0), 2);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(PopupView()->Model->FirstContentImage(), static_cast<int>(VedozoPopupType::Insurance));
}

TEST_F(VedozoLobbyTest, AMoveCutShortByLeavingTheLobbyHoldsNothingBackOnTheNextVisit)
{
    VedozoUser user = Climbing(2);
    user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(3)}}};
    Open(user, 1);
    // The lobby closes while the move is still running, since its completion is never reported.
    Context->Close<IVedozoLobbyController>();
    Settle();
    // Leaving also goes through the curtain, and both halves are ended by hand before the lobby is
    // opened again.
    EndCurtainOpen();
    Settle();
    EndCurtainClose();
    Settle();
    // Now the saved step equals the player's step, so no move is due. A wait left over from the
    // first visit would keep the popup shut here.
    Open(user, 2);
    EXPECT_TRUE(PopupOpen()) << "the frame stands on its step and the offer shows";
}

// One case of the offer table: Offers fills in the player's offers, and First, Second and
// FirstTitle are what the popup must show. None stands for an absent content.
struct OfferCase
{
    const char* Name;
    std::function<void(VedozoUser&)> Offers;
    VedozoPopupType First;
    VedozoPopupType Second;
    std::string FirstTitle;
};

class VedozoOfferTest : public VedozoLobbyTest, public testing::WithParamInterface<OfferCase>
{};

TEST_P(VedozoOfferTest, TheOffersShowInTheirOrderOfPriority)
{
    VedozoUser user = Climbing(3);
    GetParam().Offers(user);
    // The frame already stands on step 3, so the offers are decided without a move.
    const auto view = Open(user, 3);
    if (GetParam().First == VedozoPopupType::None) {
        EXPECT_FALSE(PopupOpen());
        EXPECT_FALSE(view->Blocker) << "nothing to buy gives the screen back";
        return;
    }
    ASSERT_TRUE(PopupOpen());
    const auto& model = *PopupView()->Model;
    EXPECT_EQ(model.FirstContentImage(), static_cast<int>(GetParam().First));
    // An empty second title is taken as no second content, so the second picture is read only when
    // there is one.
    EXPECT_EQ(model.SecondButtonTitle().empty() ? VedozoPopupType::None
                                                : static_cast<VedozoPopupType>(model.SecondContentImage()),
              GetParam().Second);
    EXPECT_EQ(model.FirstButtonTitle(), GetParam().FirstTitle);
}

// The text of a button that costs three tickets: icon 3, which stands for tickets in the chest
// tooltip too, then the number.
const std::string ThreeTickets = "<sprite=\"icons\" index=3><space=5>3";

// The cases spell out the order: retry, then insurance, then the checkpoint or its upgrade, then
// the multiplier, with room for two at most. Retry takes the popup for itself.
INSTANTIATE_TEST_SUITE_P(
    Offers, VedozoOfferTest,
    testing::Values(OfferCase{"RetryStandsAlone",
                              [](VedozoUser& user) {
                                  user.Retry = std::vector<VedozoRetry>{{1, {Tickets(3)}, 30}};
                                  user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(3)}}};
                              },
                              VedozoPopupType::Retry, VedozoPopupType::None, ThreeTickets},
                    OfferCase{"InsurancePairsWithTheCheckpoint",
                              [](VedozoUser& user) {
                                  // Three offers for two places, so the multiplier is left out.
                                  user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(3)}}};
                                  user.Checkpoint = std::vector<VedozoCheckpoint>{{{Tickets(4)}}};
                                  user.FeelingLucky = std::vector<VedozoFeelLucky>{{2, {Tickets(5)}}};
                              },
                              VedozoPopupType::Insurance, VedozoPopupType::Checkpoint, ThreeTickets},
                    OfferCase{"AnOwnedCheckpointIsOfferedHigherEvenWithoutAPrice",
                              [](VedozoUser& user) {
                                  user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(3)}}};
                                  // The checkpoint's only price is in chips. It would be skipped,
                                  // as the next case shows, but one already bought turns it into
                                  // an upgrade, which is shown all the same.
                                  user.Checkpoint = std::vector<VedozoCheckpoint>{{{{4, "C"}}}};
                                  user.PurchasedOptions.Checkpoint = PurchasedOption{2, 1, false};
                              },
                              VedozoPopupType::Insurance, VedozoPopupType::CheckpointUpgrade, ThreeTickets},
                    OfferCase{"ACheckpointWithoutATicketPriceGivesWayToTheMultiplier",
                              [](VedozoUser& user) {
                                  user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(3)}}};
                                  // Not bought and without a ticket price, so its place goes to
                                  // the multiplier.
                                  user.Checkpoint = std::vector<VedozoCheckpoint>{{{{4, "C"}}}};
                                  user.FeelingLucky = std::vector<VedozoFeelLucky>{{2, {Tickets(5)}}};
                              },
                              VedozoPopupType::Insurance, VedozoPopupType::FeelingLucky, ThreeTickets},
                    OfferCase{"EmptyOfferListsAndPricelessOffersAreNotOffered",
                              [](VedozoUser& user) {
                                  user.Retry = std::vector<VedozoRetry>{};
                                  // The entry exists but its price list is empty, which counts
                                  // like no offer; an empty list of offers does the same.
                                  user.Insurance = std::vector<VedozoInsurance>{{0, {}}};
                                  user.Checkpoint = std::vector<VedozoCheckpoint>{};
                                  user.FeelingLucky = std::vector<VedozoFeelLucky>{{2, {}}};
                              },
                              VedozoPopupType::None, VedozoPopupType::None, ""},
                    OfferCase{
                        "TheMultiplierStandsAloneWhenNothingElseIsOffered",
                        [](VedozoUser& user) { user.FeelingLucky = std::vector<VedozoFeelLucky>{{2, {Tickets(3)}}}; },
                        VedozoPopupType::FeelingLucky, VedozoPopupType::None, ThreeTickets}),
    [](const testing::TestParamInfo<OfferCase>& info) { return info.param.Name; });

TEST_F(VedozoLobbyTest, APairedOfferIsBoughtOneByOneAndTheServersAnswerMarksIt)
{
    VedozoUser user = Climbing(3);
    user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(3)}}};
    user.Checkpoint = std::vector<VedozoCheckpoint>{{{Tickets(4)}}};
    Open(user, 3);
    const auto popup = PopupView();
    ASSERT_NE(popup, nullptr);
    Requests->Take();
    // The request says multiple=True because another offer is still open, and the button is
    // switched off until the server answers.
    popup->PressFirst();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoBuyOptions T insurance multiple=True"));
    EXPECT_THAT(popup->Buttons, ElementsAre("off 1"));
    // The answer marks the offer as bought and makes the insurance active; after the press alone
    // the button was merely off.
    Vedozo->BuyOptionSucceed("insurance");
    EXPECT_EQ(popup->Buttons.back(), "bought 1");
    EXPECT_EQ(Vedozo->GetVedozoUserData()->InsuranceState, InsuranceState::Active);
    // The last open offer goes out with multiple=False and closes the popup without waiting for an
    // answer.
    popup->PressSecond();
    Settle();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoBuyOptions T checkPoint multiple=False"));
    EXPECT_FALSE(PopupOpen());
    // The answer to the last purchase comes after the popup has gone.
    Vedozo->BuyOptionSucceed("checkPoint");
    // Neither answer needs the popup: the success has stored a checkpoint at step 3, and the
    // failure shows its message without taking that checkpoint away.
    Vedozo->BuyOptionFailed("checkPoint");
    EXPECT_EQ(Vedozo->GetVedozoUserData()->PurchasedOptions.Checkpoint->Step, 3);
    EXPECT_THAT(Popups->Messages, ElementsAre(Util::Localized("vedozo_buy_option_failed_response_text")));
}

TEST_F(VedozoLobbyTest, RefusingCancelsWhatWasNotBoughtAndAShortfallGoesToTheTicketStore)
{
    VedozoUser user = Climbing(3);
    // 30 tickets against a balance of 10, so the press cannot pay.
    user.Insurance = std::vector<VedozoInsurance>{{0, {Tickets(30)}}};
    user.FeelingLucky = std::vector<VedozoFeelLucky>{{2, {Tickets(3)}}};
    Open(user, 3);
    Requests->Take();
    Tracking->Take();
    PopupView()->PressFirst();
    EXPECT_TRUE(Requests->Take().empty()) << "too few tickets";
    // The store is opened on tickets with the offer's price of 30 as the minimum, so smaller
    // products can be filtered out.
    EXPECT_EQ(Store->StoreSection(), EStoreSection::Tickets);
    EXPECT_EQ(Store->MinimumAmountForFilter(), 30);
    EXPECT_TRUE(PopupOpen()) << "the offer waits under the store";
    Store->StorePurchaseSucceed();
    EXPECT_EQ(Tracking->Take().back(), "insurance|3|0:0:0:0:not_enough|success|30");

    // Neither offer was bought, so both are named in one cancel request, while the refusal is
    // tracked once for each.
    PopupView()->Listener->OnCloseButtonPressed();
    Settle();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoBuyOptionsCancel insurance feelingLucky"));
    EXPECT_THAT(Tracking->Take(), ElementsAre("insurance|3|0:0:0:0:reject||0", "feeling_lucky|3|0:0:0:0:reject||0"));
    EXPECT_FALSE(PopupOpen());
}

TEST_F(VedozoLobbyTest, TheRetryCountdownEndingCancelsTheRetry)
{
    VedozoUser user = Climbing(3);
    user.Retry = std::vector<VedozoRetry>{{1, {Tickets(3)}, 30}};
    Open(user, 3);
    Requests->Take();
    EXPECT_EQ(PopupView()->Model->RemainingTime(), 30);
    // Calling the callback directly ends the countdown without waiting for it. The outcome is a
    // cancel request for the retry and a closed popup.
    PopupView()->Model->OnRemainingTimeFinished()();
    Settle();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoRetryCancel"));
    EXPECT_FALSE(PopupOpen());
}

TEST_F(VedozoLobbyTest, AStepPrizeChestIsNamedByItsRowAndTheStepsPrizesAreOffered)
{
    // Step 3 carries an instant and an add-to-final prize; its chest is the ladder's third.
    const auto view = Open(Climbing(4, UserStatus::WaitingForMiniPrizeClaim), 4);
    EXPECT_THAT(view->Animations(), ElementsAre("chest 2"));
    view->Listener->OnChestOpenAnimationCompleted();
    Settle();
    ASSERT_TRUE(PopupOpen());
    // Both prizes of step 3 are offered, with adding to the final in second place. There is no
    // close button, so the player has to pick one.
    EXPECT_EQ(PopupView()->Model->SecondContentImage(), static_cast<int>(VedozoPopupType::AddToFinal));
    EXPECT_FALSE(PopupView()->Model->IsCloseButtonActive());
    Requests->Take();
    PopupView()->PressSecond();
    Settle();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoMiniPrize addToFinal"));
    // The step's 2,000 chips join the 50,000 of the final prize, so the count runs to 52,000.
    EXPECT_EQ(view->Animations().back(), "count 50000>52000");
}

TEST_F(VedozoLobbyTest, AStepWhosePrizeOnlyGoesToTheFinalAddsItThere)
{
    const auto view = Open(Climbing(3, UserStatus::WaitingForMiniPrizeClaim), 3);
    EXPECT_THAT(view->Animations(), ElementsAre("chest 1")) << "the second chest, though no instant prize is on it";
    view->Listener->OnChestOpenAnimationCompleted();
    Settle();
    ASSERT_TRUE(PopupOpen());
    Requests->Take();
    // With no instant prize on step 2, adding to the final is the first button and not the second.
    PopupView()->PressFirst();
    Settle();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoMiniPrize addToFinal"));
    EXPECT_TRUE(FlyIns->Played.empty()) << "nothing is paid out";
}

TEST_F(VedozoLobbyTest, AnEmptyListOfUnclaimedRewardsIsNoReward)
{
    VedozoUser user = Climbing(2, UserStatus::WaitingForMiniPrizeClaim);
    const auto view = Open(user, 2);
    VedozoUser status = user;
    // The list is present but empty, which differs from an unset one: taken at face value it would
    // pay nothing.
    status.UnClaimedRewards = std::vector<VedozoMoney>{};
    Vedozo->UpdateVedozoUserStatus(status);
    Settle();
    view->Listener->OnChestOpenAnimationCompleted();
    Settle();
    Requests->Take();
    PopupView()->PressFirst();
    Settle();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoMiniPrize instant"));
    ASSERT_EQ(FlyIns->Played.size(), 1u);
    EXPECT_EQ(FlyIns->Played.front().second, 500) << "the step's own prize";
}

TEST_F(VedozoLobbyTest, TheFinalPrizeFliesInItsChipsOnlyAndLeavesTheLobbyWithTheCrown)
{
    const auto view = Open(Climbing(5, UserStatus::WaitingForFinalPrizeClaim));
    EXPECT_TRUE(User->HasVedozoCrown);
    EXPECT_TRUE(view->Blocker);
    using FinalPrizeAnim = StandIn<IVedozoFinalPrizeAnimController, ViewName::VedozoFinalPrizeAnim>;
    EXPECT_TRUE(Context->IsOpen<FinalPrizeAnim>());
    Requests->Take();
    // This sends the prize request and starts the chest animation; the chips and the leave request
    // are checked once the view reports the animation's end.
    Vedozo->StartVedozoFinalPrizeAnim();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoFinalPrize"));
    EXPECT_EQ(view->Animations().back(), "final chest");
    view->Listener->OnFinalPrizeAnimationEnded();
    Settle();
    // The final prize lists chips and a crown, yet there is one flight: the crown does not fly, as
    // it was set on the user when the lobby opened.
    ASSERT_EQ(FlyIns->Played.size(), 1u);
    EXPECT_EQ(FlyIns->Played.front(), std::pair(Currency::Chip, std::int64_t{50'000}));
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoLobbyLeave"));
    EXPECT_FALSE(view->Blocker);
}

TEST_F(VedozoLobbyTest, AnOpenPopupKeepsTheBlockerWhenTheTransitionEnds)
{
    VedozoUser user = Climbing(3);
    user.FeelingLucky = std::vector<VedozoFeelLucky>{{2, {Tickets(3)}}};
    const auto view = Open(user, 3);
    ASSERT_TRUE(PopupOpen());
    // Set by hand so that a release by the lobby would show; the curtain's end must leave the
    // blocker alone while a popup is open.
    view->Blocker = true;
    Curtain->OnTransitionAnimationCompleted().Raise();
    EXPECT_TRUE(view->Blocker);
}

TEST_F(VedozoLobbyTest, PlayFindsAnOpponentThroughTheSearchScreenWhichClosesWhenTheSearchEnds)
{
    User->Username = "Ayşe";
    const auto view = Open(Climbing(2), 2);
    Requests->Take();
    view->Listener->OnPlayNowButtonPressed();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoMatchMake"));
    EXPECT_TRUE(Loading->IsActive());
    Vedozo->StartMatchMake();
    Settle(10);
    EXPECT_FALSE(Loading->IsActive());
    const auto search = Views->Last<FakeMatchMakeView>(ViewName::VedozoMatchMakeView);
    ASSERT_NE(search, nullptr);
    // 100 is the race's UserSize, and the empty place between the bars is the missing picture.
    EXPECT_THAT(search->Log, ElementsAre("Ayşe||False|" + Util::LocalizedFormat("vedozo_match_make_info_text", 100)));
    // Each press sends its own cancel request, and neither closes the screen; here the timeout
    // further down does.
    search->Listener->OnCancelButtonPressed();
    search->Listener->OnCancelButtonPressed();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoMatchMakeCancel", "VedozoMatchMakeCancel"));
    EXPECT_TRUE(Context->IsOpen<VedozoMatchMakeController>()) << "the search waits for the server";
    Vedozo->FindOpponent({{0, "Bot"}});
    EXPECT_EQ(search->Log.back(), "opponent Bot|") << "an opponent without an account has no picture";
    Vedozo->MatchMakeTimeout();
    Settle();
    EXPECT_FALSE(Context->IsOpen<VedozoMatchMakeController>());
    EXPECT_THAT(Popups->Messages, ElementsAre(Util::Localized("vedozo_match_make_timeout_text")));
}

TEST_F(VedozoLobbyTest, TheTutorialShowsOnceAfterTheIntroAndLeadsToTheRulesWhichCloseWithTheLobby)
{
    const auto view = Open(VedozoUser{});
    EXPECT_EQ(view->Animations().back(), "scroll");
    view->Listener->OnScrollAnimationFinished();
    Settle(10);
    const auto tutorial = Views->Last<FakePageView>(ViewName::VedozoTutorial);
    ASSERT_NE(tutorial, nullptr);
    // Closing the tutorial opens the rules in its place, and their opening is tracked.
    tutorial->Listener->OnCloseButtonPressed();
    Settle();
    EXPECT_FALSE(Context->IsOpen<VedozoTutorialController>());
    ASSERT_TRUE(Context->IsOpen<VedozoRulesController>());
    EXPECT_EQ(Tracking->Events.back(), "rules_screen_seen|0|||0");
    view->Listener->OnScrollAnimationFinished();
    Settle();
    EXPECT_FALSE(Context->IsOpen<VedozoTutorialController>()) << "once per user";
    Vedozo->LeaveVedozoLobby();
    Settle();
    EXPECT_FALSE(Context->IsOpen<VedozoRulesController>());
    // The lobby leaves behind the curtain.
    EndCurtainOpen();
    Settle();
    EndCurtainClose();
    Settle();
    Context->Open<IVedozoRulesController>();
    Settle();
    EXPECT_FALSE(Context->IsOpen<VedozoRulesController>()) << "no rules without the lobby";
}

TEST_F(VedozoLobbyTest, TheAnnouncementInvitesOnlyToARunningRaceNotJoinedOnceADayWhileItsExperimentIsOn)
{
    const auto dravex = New<AnsweringDravex>();
    const auto experiments = New<OptimizationService>(dravex, Prefs, New<CorvaneModel>(), "1.0.0");
    // Bound here because the fixture has no experiments, and before the announcement is built from
    // this locator.
    MasterBound->Add<OptimizationServiceBase>(experiments);
    const auto announcement = New<VedozoAnnouncementController>(
        MasterBound, nullptr, New<CampaignBase>(CampaignId::VedozoAnnouncementCampaign));
    Vedozo->SetVedozoSummary(true, 3'600);
    EXPECT_FALSE(announcement->CanShow()) << "no experiment";
    dravex->Assign(std::string(ExperimentName::Vedozo), "on", {{"isAnnouncementPopupActive", "true"}});
    Await(experiments->Init());
    EXPECT_TRUE(announcement->CanShow());
    Prefs->SetData(Constants::PrefKeyVedozoAnnouncementLastShownTime,
                   DateTime::Now() - TimeSpan::FromHours(23) - TimeSpan::FromMinutes(59));
    EXPECT_FALSE(announcement->CanShow()) << "shown less than a day ago";
    Prefs->SetData(Constants::PrefKeyVedozoAnnouncementLastShownTime, DateTime::Now() - TimeSpan::FromHours(24));
    EXPECT_TRUE(announcement->CanShow());
    Vedozo->SetVedozoUserData(Climbing(2));
    EXPECT_FALSE(announcement->CanShow()) << "already in the race";
    // A default user has not joined, so what blocks the next check is the stopped race alone.
    Vedozo->SetVedozoUserData(VedozoUser{});
    Vedozo->SetVedozoSummary(false, -1);
    EXPECT_FALSE(announcement->CanShow()) << "no race running";
    Vedozo->SetVedozoSummary(true, 3'600);
    Requests->Take();
    announcement->OnPlayNowButtonPressed();
    EXPECT_THAT(Requests->Take(), ElementsAre("VedozoEnter"));
    EXPECT_EQ(Vedozo->VedozoJoinFamily(), std::optional<std::string>("popup"));
}

TEST(VedozoLadderTest, ChestsFollowTheirStepsAndAreNumberedAlongTheLadder)
{
    // Four steps and two chests make six rows. The two prizes of step 2 share chest 0, step 4 has
    // chest 1, and the prize of step 9 lies beyond the ladder and is dropped. Rows count steps
    // from zero, so step 2 is the row step1, and CurrentStep 3 marks step0 to step2 as completed.
    const auto rows = BuildVedozoLadder({.TotalStepCount = 4,
                                         .Prizes = {{2, "instant", {{10, "C"}}},
                                                    {2, "addToFinal", {{20, "C"}}},
                                                    {4, "instant", {{30, "C"}}},
                                                    {9, "instant", {{40, "C"}}}},
                                         .CurrentStep = 3,
                                         .IsWaitingForMiniPrizeClaim = true});
    std::vector<std::string> shape;
    for (const auto& row : rows)
        shape.push_back(row.IsMiniPrize ? Format("chest{0}:{1}:{2}", row.MiniPrizeStep, row.Prizes.size(),
                                                 row.IsRewardReadyToCollect)
                                        : Format("step{0}:{1}", row.Step, row.IsStepCompleted));
    EXPECT_THAT(shape, ElementsAre("step0:True", "step1:True", "chest0:2:False", "step2:True", "step3:False",
                                   "chest1:1:False"));
    // The tooltip lists only the instant prize, joining its two amounts with a plus; the 9 chips
    // for the final are left out.
    EXPECT_EQ(VedozoChestTooltip({{1, "instant", {{1'500, "C"}, {2, "T"}}}, {1, "addToFinal", {{9, "C"}}}}),
              "<sprite=\"icons\" index=10><space=5>1,500 + <sprite=\"icons\" index=3><space=5>2");
}

TEST(VedozoPopupModelTest, AContentNeedsItsTitleDescriptionAndPicture)
{
    try {
        // A title and a picture are given, but the empty description makes the call throw at once,
        // without waiting for Build.
        VedozoPopupModel::Builder().SetFirstContent({.ButtonTitle = "Buy", .Description = "", .ImageId = 4});
        FAIL();
    } catch (const MissingFieldException& error) {
        // The message shows fields that are still unset, an empty title and -1, and not the "Buy"
        // and 4 just passed, so nothing is stored before the check.
        EXPECT_STREQ(error.what(), "Required fields missing in VedozoPopupModel FirstButtonTitle:, "
                                   "FirstContentDescription:, FirstContentImage:-1");
    }
    EXPECT_THROW(VedozoPopupModel::Builder().Build(), MissingFieldException);
    const auto model = VedozoPopupModel::Builder()
                           .SetFirstContent({.ButtonTitle = "a",
                                             .Description = "b",
                                             .ImageId = 8,
                                             .IsRemainingTimeActive = true,
                                             .RemainingTime = 5})
                           .SetSecondContent({.ButtonTitle = "c", .Description = "d", .ImageId = 4})
                           .Build();
    // SetSecondContent was given no IsRemainingTimeActive, so its default of false replaces the
    // true set by the first content.
    EXPECT_FALSE(model->IsRemainingTimeActive()) << "the later content's shared fields win";
}

} // namespace

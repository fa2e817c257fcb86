/*
 * Plays the reward center screen from the view's side: a test presses buttons through the listener
 * the controller gave its fake view, reports ad results, and answers the server's request by hand.
 * The controller's reactions end up in recorders for view calls, fly-ins, popups and requests,
 * which the checks read. The fixture's model is shared with the controller, so a test changes it
 * before answering to play the server's effect on it. Work that waits on tasks moves on with
 * Settle, so a check on a finished claim comes after it. The last test covers the button's
 * countdown helpers without the fixture.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/RewardCenter/RewardCenterButtonController.h"
#include "Core/Controller/Concrete/RewardCenter/RewardCenterController.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ScriptedRewardedAds.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps creation, redraws and scrolls in one list, so a test can check their order as well as
// their number. The blocker is held apart as a plain flag with its latest state, because the tests
// ask whether it is up at a given moment.
class FakeCenterView final : public FakeView, public IRewardCenterView
{
public:
    void SetListener(Handle<IRewardCenterListener> listener) override { Listener = std::move(listener); }
    void CreateView(const RewardCenterModel&) override { Calls.push_back("create"); }
    // Writes the id of the step passed as last and ignores the model. After a claim of step 1 that
    // moves the model on to step 2 the entry is therefore "update 1", while the following scroll
    // names 2.
    void UpdateView(const RewardCenterModel&, const RewardCenterStageStepModel& last) override
    {
        Calls.push_back("update " + std::to_string(last.StepId));
    }
    // Returns a task that is already completed, so scrolling never holds up a claim in these
    // tests.
    Task<> DoScrollTo(std::int32_t stepId) override
    {
        Calls.push_back("scroll " + std::to_string(stepId));
        return Task<>::Completed();
    }
    void SetBlocker(bool isActive) override { Blocked = isActive; }

    // Locking gives a shared pointer that lives until the end of the calling expression, so the
    // listener cannot be destroyed in the middle of a press.
    std::shared_ptr<IRewardCenterListener> Listening() const { return Listener.Lock(); }
    Handle<IRewardCenterListener> Listener;
    std::vector<std::string> Calls;
    bool Blocked = false;
};

/// The ladder's progress calls, answered by the test.
class HeldRewardCenter final : public IRewardCenterService
{
public:
    Event<>& OnStepUpdated() override { return StepUpdated; }
    Event<>& OnExpBoostUpdated() override { return BoostUpdated; }
    Event<>& OnStageCountdownFinished() override { return StageFinished; }
    Event<>& OnStickyItemCountdownFinished() override { return StickyFinished; }
    std::shared_ptr<RewardCenterModel> GetRewardCenterModel() const override { return Model; }
    void SetLoginData(const ExtendedLoginData&) override {}
    Task<bool> InitializeDataAsync() override { return Task<bool>::FromResult(true); }
    // The three requests differ just in the name they leave in Sent, which shows the path the
    // controller chose for a pressed step.
    Task<bool> SendCompleteStickyRewardRequest() override { return Hold("sticky"); }
    Task<bool> SendCompleteStepAndGetRewardRequest() override { return Hold("step"); }
    Task<bool> SendProceedToNextStageRequest() override { return Hold("next stage"); }
    bool HasAnyClaimableReward() const override { return Claimable; }
    bool IsInitialized() const override { return true; }
    void SetInitialized(bool) override {}

    // Empties Pending before the result is set. A continuation that runs inside TrySetResult and
    // sends another request then finds a free slot, and its new source is not wiped afterwards. A
    // request must be pending when this is called, since the optional is dereferenced without a
    // check.
    void Answer(bool verified) { std::exchange(Pending, {})->TrySetResult(verified); }

    std::shared_ptr<RewardCenterModel> Model = std::make_shared<RewardCenterModel>();
    // Grows over the whole test and is not cleared by Answer, so later checks count earlier
    // requests too.
    std::vector<std::string> Sent;
    // Has room for one request. A second one sent before the answer replaces the source, and
    // Answer can then no longer reach the first task.
    std::optional<TaskCompletionSource<bool>> Pending;
    bool Claimable = false;
    Event<> StepUpdated, BoostUpdated, StageFinished, StickyFinished;

private:
    // Hands out an unfinished task, which keeps the claim suspended until Answer. That gap is
    // where the tests raise events or close the screen.
    Task<bool> Hold(const char* what)
    {
        Sent.emplace_back(what);
        Pending.emplace();
        return Pending->GetTask();
    }
};

// Gives the context something to open for the store interface, so a test can ask whether the store
// was opened without bringing in the real screen.
class StoreStandIn final : public BaseController<>, public IStoreController
{
public:
    using BaseController::BaseController;

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

class CenterContext final : public BaseContext
{
public:
    explicit CenterContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        // Screen already exists here: the base class is built first and supplies ServiceLocator,
        // then the member initializers run, and the constructor body comes last.
        Add<IRewardCenterController>(Screen);
        Add<IStoreController>(New<StoreStandIn>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }

    // Held by its concrete type, because the tests call OnAndroidBack, ViewLoaded and IsClaiming
    // on it directly.
    std::shared_ptr<RewardCenterController> Screen =
        New<RewardCenterController>(ServiceLocator, Handle<IContext>(this));
};

// Fills in the id, the type and the value, and leaves the other fields of the step at their
// defaults.
RewardCenterStageStepModel Rung(std::int32_t id, RewardCenterItemType type, std::int64_t value)
{
    return {.StepId = id, .RewardType = type, .Details = {.Value = value}};
}

class RewardCenterControllerTest : public ShellTest
{
protected:
    RewardCenterControllerTest()
    {
        User->UserId = "42";
        // One ticket short of the fee of 5 in stage 1, so the fee test starts on the refusing
        // side.
        User->SetTickets(4);
        Center->Model->ConfigId = 7;
        Center->Model->CurrentStageId = 1;
        Center->Model->CurrentStepId = 1;
        // Id 0 is used by no step in the stages below, so an "update 0" entry in the view's calls
        // can only mean the sticky reward.
        Center->Model->StickyReward = Rung(0, RewardCenterItemType::StickyItem, 500);
        // Stage 1 pays 1000 chips and then asks 5 tickets to go on; stage 2 opens with 2 tickets.
        // The amounts all differ, so a fly-in shows which step it came from.
        Center->Model->Stages = {
            {.StageId = 1,
             .Steps = {Rung(1, RewardCenterItemType::Chips, 1'000), Rung(2, RewardCenterItemType::NextStage, 5)}},
            {.StageId = 2, .Steps = {Rung(1, RewardCenterItemType::Tickets, 2)}}};
        Ads->Available = true;
        // The services are bound before the context is made, because CenterContext builds its
        // controller from the locator during its own construction.
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IRewardCenterService>(Center);
        MasterBound->Add<IRewardedAdService>(Ads);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<IVipService>(Vip);
        MasterBound->Add<StoreData>(Store);
        Views->Makers[ViewName::RewardCenterView] = [] { return New<FakeCenterView>(); };
        Context = New<CenterContext>(BoundTo(ContextInitializerType::Menu));
    }
    // The body runs before any member is destroyed, so the fakes still exist while the context
    // shuts down.
    ~RewardCenterControllerTest() override { Context->Dispose(); }

    // Returns the newest view made under this name, after the queued opening work has run.
    std::shared_ptr<FakeCenterView> Open()
    {
        Context->Open<IRewardCenterController>();
        Settle();
        return Views->Last<FakeCenterView>(ViewName::RewardCenterView);
    }
    std::shared_ptr<RewardCenterController> Controller() const { return Context->Screen; }
    // Gives an empty string when no popup was shown, so a comparison fails cleanly instead of
    // reading the back of an empty list.
    std::string LastMessage() const { return Popups->Popups.empty() ? "" : Popups->Popups.back()->Message; }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<HeldRewardCenter> Center = New<HeldRewardCenter>();
    std::shared_ptr<ScriptedRewardedAds> Ads = New<ScriptedRewardedAds>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<RecordedVip> Vip = New<RecordedVip>();
    std::shared_ptr<StoreData> Store = New<StoreData>();
    std::shared_ptr<CenterContext> Context;
};

// Follows a claim from press to redraw. The blocker has to be up from the press itself, before the
// ad has reported, and come down after the last redraw.
TEST_F(RewardCenterControllerTest, AStepRunsItsAdTheServersStepTheFlyInAndTheRedrawBehindTheBlocker)
{
    const auto view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_THAT(view->Calls, ElementsAre("create", "scroll 1"));
    const auto step = Center->Model->Stages[0].Steps[0];
    view->Listening()->OnActionButtonPressed(step, RewardCenterItemActionType::ReadyToWatch);
    EXPECT_TRUE(view->Blocked);
    EXPECT_THAT(Ads->Shown, ElementsAre("RewardCenter"));
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::DailyBonus);
    EXPECT_THAT(Center->Sent, IsEmpty()) << "another place's ad is not this one";
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::RewardCenter);
    Settle();
    ASSERT_THAT(Center->Sent, ElementsAre("step"));
    // A refresh asked for during the claim waits for its redraw.
    Center->BoostUpdated.Raise();
    // Moved on before the answer, as the controller reads the model when the claim resumes: the
    // scroll then goes to 2 while the update still names step 1.
    Center->Model->CurrentStepId = 2;
    Center->Answer(true);
    Settle();
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{1'000}}));
    // The first two entries come from opening, the next two from the claim's redraw. The closing
    // "update 1" belongs to the boost event raised while the request was pending.
    EXPECT_THAT(view->Calls, ElementsAre("create", "scroll 1", "update 1", "scroll 2", "update 1"))
        << "the refresh comes after the redraw, while the queue still names the step just taken";
    EXPECT_FALSE(view->Blocked);
    EXPECT_FALSE(Controller()->IsClaiming());
}

// Uses the sticky reward, which sends its own request, and checks both ways a claim can end
// without a reward: the server's refusal and a cancelled ad.
TEST_F(RewardCenterControllerTest, ARefusedStepSaysSoLiftsTheBlockerAndGrantsNothing)
{
    const auto view = Open();
    view->Listening()->OnActionButtonPressed(Center->Model->StickyReward, RewardCenterItemActionType::ReadyToWatch);
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::RewardCenter);
    Settle();
    ASSERT_THAT(Center->Sent, ElementsAre("sticky"));
    // The service answers false for a failed call and for a reply that says "success" false without an error.
    Center->Answer(false);
    Settle();
    EXPECT_EQ(LastMessage(), Util::Localized("default_error_message_2"));
    EXPECT_FALSE(view->Blocked);
    EXPECT_THAT(FlyIns->Played, IsEmpty());
    // A redraw for the sticky reward would have left "update 0", so a count of zero shows that a
    // refusal skips it.
    EXPECT_EQ(std::count(view->Calls.begin(), view->Calls.end(), "update 0"), 0);

    // A cancelled ad claims nothing either.
    view->Listening()->OnActionButtonPressed(Center->Model->StickyReward, RewardCenterItemActionType::ReadyToWatch);
    Ads->Report(RewardedVideoResult::Cancelled, RewardedVideoType::RewardCenter);
    Settle();
    EXPECT_EQ(LastMessage(), Util::Localized("rewarded_ad_cancelled"));
    // The one entry is the refused claim from above; the cancelled ad added none.
    EXPECT_EQ(Center->Sent.size(), 1u);
    EXPECT_FALSE(view->Blocked);
}

TEST_F(RewardCenterControllerTest, AFeeTheTicketsDoNotCoverOpensTheStoreAndExactlyTheFeeProceeds)
{
    const auto view = Open();
    const auto fee = Center->Model->Stages[0].Steps[1];
    Center->Model->CurrentStepId = 2;
    // The player has 4 tickets and the step asks 5, so the press leads to the store with the
    // tickets section and a reason set, and no request goes out.
    view->Listening()->OnActionButtonPressed(fee, RewardCenterItemActionType::OpenWithTicket);
    EXPECT_TRUE(Context->IsOpen<StoreStandIn>());
    EXPECT_EQ(Store->StoreSection(), EStoreSection::Tickets);
    EXPECT_EQ(Store->NotEnoughReason, "reward_center");
    EXPECT_THAT(Center->Sent, IsEmpty());
    EXPECT_FALSE(view->Blocked);

    // Exactly the fee, which pins the comparison as inclusive: 5 tickets against 5 must pass.
    User->SetTickets(5);
    view->Listening()->OnActionButtonPressed(fee, RewardCenterItemActionType::OpenWithTicket);
    Settle();
    EXPECT_THAT(Ads->Shown, IsEmpty()) << "a fee needs no ad";
    ASSERT_THAT(Center->Sent, ElementsAre("next stage"));
    Center->Model->CurrentStageId = 2;
    Center->Model->CurrentStepId = 1;
    Center->Answer(true);
    Settle();
    // The amount is the pressed step's value negated. The model already stands on stage 2 by now,
    // whose first step is worth 2, so reading the current step instead would show up here.
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Ticket, std::int64_t{-5}})) << "the tickets fly out";
}

TEST_F(RewardCenterControllerTest, ALevelUpBlocksOnlyDuringAClaimAndClosingMidClaimStillFinishesIt)
{
    const auto view = Open();
    // A purchase from the store opened here raises the grade: the buttons must stay alive.
    Vip->OnUserProgress().Raise(UserVipInfo{.Point = 1'000, .Level = VipGradeType::Gold}, true, std::nullopt,
                                std::nullopt);
    EXPECT_FALSE(view->Blocked);

    view->Listening()->OnActionButtonPressed(Center->Model->Stages[0].Steps[0],
                                             RewardCenterItemActionType::ReadyToWatch);
    Ads->Report(RewardedVideoResult::Rewarded, RewardedVideoType::RewardCenter);
    Settle();
    // The back key closes the screen while the server answers.
    Controller()->OnAndroidBack();
    Settle();
    // The view is gone while the claim is still waiting, so the rest of the claim has to run
    // without one.
    EXPECT_FALSE(Controller()->ViewLoaded());
    Center->Answer(true);
    Settle();
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{1'000}}))
        << "the step the server took is still shown to the player";
    EXPECT_FALSE(Controller()->IsClaiming());
}

TEST(RewardCenterButtonTest, TheFinishTimeIsTheEarlierRestThatStillLiesAhead)
{
    // One instant serves all the calls, so the results do not depend on how long the test takes.
    const DateTime now = DateTime::Now();
    RewardCenterModel model;
    model.StickyItemCooldownTime = now + TimeSpan::FromSeconds(90);
    model.StageRestartCooldownTime = now + TimeSpan::FromHours(5);
    // 90 seconds ends before 5 hours, so the sticky item's time wins.
    EXPECT_EQ(RewardCenterButtonController::FinishTimeOf(model, now), model.StickyItemCooldownTime);
    // A second in the past drops the sticky time out, although it is the smaller of the two.
    model.StickyItemCooldownTime = now - TimeSpan::FromSeconds(1);
    EXPECT_EQ(RewardCenterButtonController::FinishTimeOf(model, now), model.StageRestartCooldownTime);
    // A time equal to now no longer lies ahead. With both rests out, the result falls back to
    // MinValue.
    model.StageRestartCooldownTime = now;
    EXPECT_EQ(RewardCenterButtonController::FinishTimeOf(model, now), DateTime::MinValue());

    // The caption keeps whole days as hours.
    EXPECT_EQ(IRewardCenterButton::GetCountdownDisplayText(59), "00:59");
    // 10925 seconds are 3 hours, 2 minutes and 5 seconds. Under an hour, as above, the hours part
    // is left out altogether.
    EXPECT_EQ(IRewardCenterButton::GetCountdownDisplayText(3 * 3600 + 125), "03:02:05");
    EXPECT_EQ(IRewardCenterButton::GetCountdownDisplayText(24 * 3600), "24:00:00");
    EXPECT_EQ(IRewardCenterButton::GetCountdownDisplayText(25 * 3600), "25:00:00");
}

} // namespace

/*
 * Tests the reward ladder, from the server's JSON to the model and on to the service that keeps it
 * up to date. The service fetches the ladder, waits for the user features, builds the model, arms
 * its timers and then raises its update event; the requests for steps, the sticky reward and the
 * fee change that model from their replies. The web fake keeps the calls in order, and a test
 * answers the oldest open one, so replies must be given in the order of sending. Many tests hold a
 * task back unanswered to look at the state between two stages or to sign out in the middle.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Core/Model/RewardCenter/RewardCenterStageStepModel.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Core/Service/Login/ExtendedLoginData.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/Notification/AndroidLocalNotificationService.h"
#include "Core/Service/Notification/NotificationTestFakes.h"
#include "Core/Service/RewardCenter/RewardCenterService.h"
#include "Core/Service/UserFeatures/UserFeatureService.h"
#include "Core/Utils/Timer.h"
#include "Platform/Host/Services.h"
#include "Platform/Json/Json.h"
#include "Platform/Localization/Localization.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

std::string Step(int id, const std::string& type, const std::string& data)
{
    // The server sends the data of a step as JSON packed into a string. JsonValue quotes and
    // escapes it, so {"value":500} arrives as "{\"value\":500}" and has to be parsed a second
    // time. Doubled braces in the format stand for single ones.
    return Format(R"({{"step_id":{0},"type":"{1}","data":{2}}})", id, type, Platform::JsonValue(data).ToString());
}

/// Stage 1: sticky chips, two chip steps, an experience boost and the fee step; stage 2: one ticket step.
std::string Ladder(int stage, int step, std::int64_t stickyRest, std::int64_t restart)
{
    // Placeholder 4 takes the sticky reward, 5 to 8 the four steps of stage 1 and 9 the one step
    // of stage 2. Both countdowns are in seconds. A change to these steps shifts the expectations
    // of nearly all tests below, which rely on step 3 being the boost and step 4 the fee.
    return Format(R"({{"is_enabled":true,"config_id":7,"current_stage":{0},"current_step":{1},)"
                  R"("countdown_for_first_stage":{2},"countdown_to_restart":{3},"first_stage":{4},"stages":[)"
                  R"({{"stage_id":1,"steps":[{5},{6},{7},{8}]}},{{"stage_id":2,"steps":[{9}]}}]}})",
                  stage, step, stickyRest, restart, Step(0, "chips", R"({"value":500})"),
                  Step(1, "chips", R"({"value":1000,"size":"l"})"), Step(2, "chips", R"({"value":2000})"),
                  Step(3, "xp", R"({"multiplier":3,"duration":3600})"), Step(4, "next_stage_fee", R"({"value":25})"),
                  Step(1, "tickets", R"({"value":4})"));
}

std::string Progress(int stage, int step, std::int64_t stickyRest, bool success = true)
{
    // This is the shape of the replies to a completed step, a sticky reward or a paid fee. It
    // carries just the new position and the sticky rest, so the ladder itself has to come from the
    // earlier fetch.
    return Format(R"({{"success":{0},"current_stage":{1},"current_step":{2},"countdown_for_first_stage":{3},)"
                  R"("countdown_to_restart":null}})",
                  success ? "true" : "false", stage, step, stickyRest);
}

TEST(RewardCenterModelTest, TheFetchReplyBecomesTheLadder)
{
    // The reply gives 0 as the current stage, and the model turns that into stage 1, the first one
    // there is.
    const auto reply = Platform::FromJson<FetchRewardCenterResponse>(Ladder(0, 3, 0, 0));
    const auto model = RewardCenterModel::From(reply, DateTime::Now());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->CurrentStageId, 1);
    EXPECT_EQ(model->StickyReward.RewardType, RewardCenterItemType::StickyItem);
    const auto& steps = model->Stages[0].Steps;
    EXPECT_EQ(steps[0].RewardType, RewardCenterItemType::Chips);
    EXPECT_EQ(steps[0].Details.IconSize, RewardCenterItemIconSize::L);
    // A multiplier of 3 becomes an amount of 300, that is 3 times 100. The duration of 3600 plays
    // no part in it.
    EXPECT_EQ(steps[2].GetAmount(), 300);
    EXPECT_EQ(steps[2].GetTaxonomyItemReward(), "exp:300");
    // The fee step reports "ticket" while the ticket reward of stage 2 reports "tickets". The two
    // strings differ on purpose in these checks and must not be merged.
    EXPECT_EQ(steps[3].GetTaxonomyItemRewardType(), "ticket");
    EXPECT_EQ(model->Stages[1].Steps[0].GetTaxonomyItemRewardType(), "tickets");
    EXPECT_TRUE(model->HasNextStage());
    EXPECT_EQ(model->CurrentStageActiveStepModel().StepId, 3);

    const RewardCenterStageStepModel both{
        .RewardType = RewardCenterItemType::ChipsAndTickets,
        .Details = {.ChipsAndTicketsChipsAmount = 5000, .ChipsAndTicketsTicketsAmount = 2}};
    EXPECT_EQ(both.GetTaxonomyItemReward(), "chip:5000:ticket:2");
    // The value of a double reward is the plain sum, 5000 chips and 2 tickets giving 5002. Passing
    // true to GetAmount picks the tickets.
    EXPECT_EQ(both.GetTaxonomyItemRewardValue(), 5002);
    EXPECT_EQ(both.GetAmount(true), 2);

    // A reply without stages gives no model at all, so callers have to test the result before
    // using it.
    EXPECT_FALSE(RewardCenterModel::From(Platform::FromJson<FetchRewardCenterResponse>(R"({"stages":[]})"), {}));
}

TEST(RewardCenterModelTest, AStepWithoutReadableDataIsTheEmptyStep)
{
    // Empty text, text that is not JSON and a JSON null are treated alike. The whole step falls
    // back to the default, so its id 5 and its type are lost as well, but the stage keeps its
    // place for it.
    for (const std::string& data : {std::string(""), std::string("not json"), std::string("null")}) {
        const auto reply = Platform::FromJson<FetchRewardCenterResponse>(R"({"stages":[{"stage_id":1,"steps":[)" +
                                                                         Step(5, "vip", data) + "]}]}");
        EXPECT_EQ(RewardCenterModel::From(reply, {})->Stages[0].Steps[0], RewardCenterStageStepModel()) << data;
    }
}

TEST(RewardCenterModelTest, ButtonsFollowTheCurrentStep)
{
    // Step 2 of stage 1 is current: step 1 lies behind and is claimed, step 3 lies ahead and is
    // locked. The fee step shows its ticket button even before its turn, but cannot be pressed
    // yet. The sticky reward has no rest left and is ready.
    auto model = RewardCenterModel::From(Platform::FromJson<FetchRewardCenterResponse>(Ladder(1, 2, 0, 0)), {});
    const auto& steps = model->Stages[0].Steps;
    using enum RewardCenterItemActionType;
    EXPECT_EQ(model->StepActionType(steps[0], 1), Claimed);
    EXPECT_EQ(model->StepActionType(steps[1], 1), ReadyToWatch);
    EXPECT_EQ(model->StepActionType(steps[2], 1), Locked);
    EXPECT_EQ(model->StepActionType(steps[3], 1), OpenWithTicket);
    EXPECT_FALSE(model->IsStepPressable(steps[3], 1));
    EXPECT_EQ(model->StepActionType(model->Stages[1].Steps[0], 2), Locked);
    EXPECT_EQ(model->StickyActionType(), ReadyToWatch);
    EXPECT_EQ(model->CurrentStageActiveStepModel().StepId, 2);
}

class RewardCenterServiceTest : public LoopTest
{
protected:
    RewardCenterServiceTest()
    {
        // Runs after the members are made, so the localization is in place before a test makes the
        // service do any work. The uid 77 set below turns up again as the ending of a preference
        // key.
        Platform::Provide<Platform::Localization>(std::make_shared<Platform::Localization>(_texts.Path()));
        ExtendedLoginData login;
        login.UserInfo.Uid = 77;
        _service->SetLoginData(login);
    }

    // This body runs before the members are destroyed, so the recorded calls are dropped while the
    // service and the features still exist.
    ~RewardCenterServiceTest() override { _web->Calls.clear(); }

    // A set-up of the ladder does not finish until the features have been answered, so most tests
    // call this first and the waiting ones call it late or not at all.
    void MakeFeaturesReady(const std::string& reply = "{}")
    {
        _features->SendUserFeaturesRequest();
        AnswerPath("user/features", reply);
    }

    /// Answers the oldest open call, which must go to `path`.
    void AnswerPath(const std::string& path, const std::string& body)
    {
        // Answered is the index of the oldest open call. The assertion returns early when there is
        // none, which keeps the index below from running past the end. A wrong path is reported,
        // but the call is answered all the same.
        ASSERT_LT(_web->Answered, _web->Calls.size());
        EXPECT_EQ(_web->Calls[_web->Answered].Sent->EndPoint(), path);
        _web->Answer(body);
    }

    Task<bool> Initialize(const std::string& ladder)
    {
        // The task is returned unawaited so that a test can look at it while the set-up still
        // waits for the features.
        const Task<bool> done = _service->InitializeDataAsync();
        AnswerPath("reward_center", ladder);
        return done;
    }

    std::size_t OpenCalls() const { return _web->Calls.size() - _web->Answered; }

    // Members are made from top to bottom and the later ones take the earlier ones, so the service
    // has to stay last.
    TemporaryFolder _texts;
    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<UserFeatureService> _features = New<UserFeatureService>(_web);
    std::shared_ptr<RecordingLocalNotifier> _notifier = std::make_shared<RecordingLocalNotifier>();
    std::shared_ptr<LocalOnlyNotifications> _notifications =
        New<LocalOnlyNotifications>(New<AndroidLocalNotificationService>(_notifier));
    std::shared_ptr<RewardCenterService> _service = New<RewardCenterService>(RewardCenterService::Services{
        .Web = _web, .UserFeatures = _features, .Prefs = _prefs, .Notifications = _notifications});
};

TEST_F(RewardCenterServiceTest, ASetUpArmsTheRestartTimerThatFetchesAgainBeforeItsEvent)
{
    MakeFeaturesReady();
    int updated = 0, restarted = 0;
    _service->OnStepUpdated().AddForEventLifetime([&] { ++updated; });
    _service->OnStageCountdownFinished().AddForEventLifetime([&] { ++restarted; });
    EXPECT_TRUE(Await(Initialize(Ladder(1, 2, 0, 100))));
    EXPECT_TRUE(_service->IsInitialized());
    EXPECT_EQ(updated, 1);
    ASSERT_TRUE(_service->StageCountdownTimer());
    // The countdown of 100 s gets two seconds added, so the fetch goes out a little after the
    // server has restarted the ladder.
    EXPECT_EQ(_service->StageCountdownTimer()->Seconds(), 102.0f);
    EXPECT_TRUE(_notifier->Scheduled.contains(900016));
    AdvanceSeconds(103);
    // The timer has run out after 103 s, but the event is held back until the new ladder has
    // arrived. Its listeners therefore find stage 2 already in the model.
    EXPECT_EQ(restarted, 0);
    AnswerPath("reward_center", Ladder(2, 1, 0, 0));
    // Without arguments this is the loop's own step from the fixture, not the JSON helper of the
    // same name at the top.
    Step();
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(_service->GetRewardCenterModel()->CurrentStageId, 2);
}

TEST_F(RewardCenterServiceTest, ARestartLessThanASecondAheadArmsNothing)
{
    // The ladder is answered before the features here, and half a second passes in between. The
    // countdown runs from the reply, so 1 s minus 0.5 s leaves too little when the set-up
    // finishes, and neither a timer nor a notification is armed.
    const Task<bool> done = Initialize(Ladder(1, 2, 0, 1));
    AdvanceSeconds(0.5);
    MakeFeaturesReady();
    EXPECT_TRUE(Await(done));
    EXPECT_TRUE(_service->IsInitialized());
    EXPECT_FALSE(_service->StageCountdownTimer());
    EXPECT_FALSE(_notifier->Scheduled.contains(900016));
}

TEST_F(RewardCenterServiceTest, AnEmptyDisabledOrFailedFetchLeavesNoModelAndStillSucceeds)
{
    MakeFeaturesReady();
    // The second reply does have a stage and fails on the disabled flag alone; the third is an
    // error in place of a ladder. Each still gives true, because having no reward center does not
    // count as a failed start.
    for (const std::string& reply : {std::string(R"({"is_enabled":true,"stages":[]})"),
                                     std::string(R"({"is_enabled":false,"stages":[{"stage_id":1}]})"),
                                     std::string(R"({"error":{"error_code":6,"message":"gone"}})")}) {
        EXPECT_TRUE(Await(Initialize(reply))) << reply;
        EXPECT_FALSE(_service->GetRewardCenterModel());
        EXPECT_FALSE(_service->IsInitialized());
        EXPECT_FALSE(_service->HasAnyClaimableReward());
    }
}

TEST_F(RewardCenterServiceTest, ARefusedStepChangesNothingAndFails)
{
    MakeFeaturesReady();
    Await(Initialize(Ladder(1, 2, 0, 0)));
    int updated = 0;
    _service->OnStepUpdated().AddForEventLifetime([&] { ++updated; });
    const Task<bool> done = _service->SendCompleteStepAndGetRewardRequest();
    // The configuration id comes from the fetched ladder, not from the caller.
    EXPECT_EQ(_web->Parameter(_web->Answered, "config_id"), "7");
    // The refusal names step 3 although it failed. The model must stay on step 2, so the flag has
    // to be looked at before the position is taken over.
    AnswerPath("reward_center/complete", Progress(1, 3, 0, false));
    EXPECT_FALSE(Await(done));
    EXPECT_EQ(_service->GetRewardCenterModel()->CurrentStepId, 2);
    EXPECT_EQ(updated, 0);
}

TEST_F(RewardCenterServiceTest, WithoutAModelNothingIsSentOrStored)
{
    MakeFeaturesReady();
    // Pointers to members let one loop cover the three requests that need a model. Each has to
    // fail before it reaches the web service and before it writes to the preferences.
    for (const auto& send : {&RewardCenterService::SendCompleteStickyRewardRequest,
                             &RewardCenterService::SendCompleteStepAndGetRewardRequest,
                             &RewardCenterService::SendProceedToNextStageRequest})
        EXPECT_FALSE(Await(((*_service).*send)()));
    EXPECT_EQ(OpenCalls(), 0u);
    EXPECT_TRUE(_prefs->Values.empty());
}

TEST_F(RewardCenterServiceTest, TakingTheStickyRewardFromAnOrdinaryStepArmsItsRest)
{
    MakeFeaturesReady();
    Await(Initialize(Ladder(1, 2, 0, 0)));
    int ended = 0;
    _service->OnStickyItemCountdownFinished().AddForEventLifetime([&] { ++ended; });
    const Task<bool> done = _service->SendCompleteStickyRewardRequest();
    // The position stays at stage 1, step 2, because the sticky reward is taken beside the ladder.
    // The 60 s of rest are what this reply changes.
    AnswerPath("reward_center/complete_first_stage", Progress(1, 2, 60));
    EXPECT_TRUE(Await(done));
    EXPECT_EQ(_service->GetRewardCenterModel()->StickyActionType(), RewardCenterItemActionType::CountdownToUseAgain);
    ASSERT_TRUE(_service->StickyItemCountdownTimer());
    // 63 s leave some room beyond the 60 of the reply. When the countdown ends, the sticky reward
    // becomes ready again without another fetch.
    AdvanceSeconds(63);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(_service->GetRewardCenterModel()->StickyActionType(), RewardCenterItemActionType::ReadyToWatch);
}

TEST_F(RewardCenterServiceTest, SigningOutEndsAStartWaitingForTheFeatures)
{
    // The ladder has been answered but the features have not, so the start hangs between the two.
    // Signing out ends it with true, although nothing was set up.
    const Task<bool> done = Initialize(Ladder(1, 2, 0, 100));
    EXPECT_FALSE(done.IsCompleted());
    _service->Clear();
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_TRUE(done.Result());
    EXPECT_FALSE(_service->IsInitialized());
    EXPECT_FALSE(_service->StageCountdownTimer());
    // The features the start was waiting for arrive too late, and must not bring the abandoned
    // ladder back.
    MakeFeaturesReady();
    EXPECT_FALSE(_service->GetRewardCenterModel());
}

TEST_F(RewardCenterServiceTest, AnAnswerThatArrivesAfterTheSignOutIsNotTaken)
{
    MakeFeaturesReady();
    // Here the sign-out comes while the fetch itself is on its way. The ladder in the late reply
    // would arm a restart timer of its own if it were taken.
    const Task<bool> start = _service->InitializeDataAsync();
    _service->Clear();
    AnswerPath("reward_center", Ladder(1, 2, 0, 100));
    EXPECT_TRUE(Await(start));
    EXPECT_FALSE(_service->GetRewardCenterModel());
    EXPECT_FALSE(_service->IsInitialized());
    EXPECT_FALSE(_service->StageCountdownTimer());
    EXPECT_FALSE(_notifier->Scheduled.contains(900016));

    // The service can be used again after Clear. The step request below is then overtaken by a
    // second sign-out and ends with false, where the start above ended with true. Its 60 s of
    // sticky rest would show up as a timer if the reply were applied.
    Await(Initialize(Ladder(1, 2, 0, 0)));
    const Task<bool> step = _service->SendCompleteStepAndGetRewardRequest();
    _service->Clear();
    AnswerPath("reward_center/complete", Progress(1, 3, 60));
    EXPECT_FALSE(Await(step));
    EXPECT_FALSE(_service->GetRewardCenterModel());
    EXPECT_FALSE(_service->StickyItemCountdownTimer());
}

TEST_F(RewardCenterServiceTest, SigningOutEndsAStepWaitingForTheBoosterRefetch)
{
    MakeFeaturesReady();
    // Step 3 is the boost, and completing it makes the service ask for the features again. The
    // task stays open for that second reply, so a sign-out has to end it; the result is false even
    // though the step itself was accepted.
    Await(Initialize(Ladder(1, 3, 0, 0)));
    const Task<bool> done = _service->SendCompleteStepAndGetRewardRequest();
    AnswerPath("reward_center/complete", Progress(1, 4, 0));
    EXPECT_FALSE(done.IsCompleted());
    EXPECT_EQ(_web->Calls.back().Sent->EndPoint(), "user/features");
    _service->Clear();
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_FALSE(done.Result());
}

TEST_F(RewardCenterServiceTest, ABoostStepShowsTheRefetchedBoosterBeforeTheUpdate)
{
    MakeFeaturesReady();
    Await(Initialize(Ladder(1, 3, 0, 0)));
    bool activeAtUpdate = false;
    // The flag is read inside the handler, at the moment of the event. Reading it after the task
    // had ended would not show whether the booster came before the update.
    _service->OnStepUpdated().AddForEventLifetime(
        [&] { activeAtUpdate = _service->GetRewardCenterModel()->Stages[0].Steps[2].IsActiveWithCountdown; });
    const Task<bool> done = _service->SendCompleteStepAndGetRewardRequest();
    AnswerPath("reward_center/complete", Progress(1, 4, 0));
    AnswerPath("user/features",
               R"({"xp_booster":{"is_active":true,"countdown":3600,"data":{"duration":3600,"multiplier":3}}})");
    EXPECT_TRUE(Await(done));
    EXPECT_TRUE(activeAtUpdate);
    // The ladder has moved on to step 4, so step 3 would normally count as claimed. The running
    // booster takes precedence and shows its countdown.
    EXPECT_EQ(_service->GetRewardCenterModel()->StepActionType(_service->GetRewardCenterModel()->Stages[0].Steps[2], 1),
              RewardCenterItemActionType::RewardActivatedCountdown);
}

TEST_F(RewardCenterServiceTest, AFailedRefetchKeepsTheKeyForTheWatchedTime)
{
    MakeFeaturesReady();
    // The first fetch fails and the second succeeds. The key checked below still ends in 77, so
    // the failure has not cost the service the uid from the login.
    Await(Initialize(R"({"error":{"error_code":1,"message":"x"}})"));
    Await(Initialize(Ladder(1, 1, 0, 0)));
    const Task<bool> done = _service->SendCompleteStepAndGetRewardRequest();
    AnswerPath("reward_center/complete", Progress(1, 2, 0));
    EXPECT_TRUE(Await(done));
    EXPECT_TRUE(_prefs->HasKey("PrefKeyRewardCenterLastWatchedVideoAdTimeKey_77"));
    EXPECT_TRUE(_notifier->Scheduled.contains(900015));

    // Emptied so that the next check shows whether paying the fee stores a watched time of its
    // own. It must not, and it also takes away the notification that the completed step had
    // scheduled.
    _prefs->Values.clear();
    const Task<bool> fee = _service->SendProceedToNextStageRequest();
    AnswerPath("reward_center/proceed_to_next_stage", Progress(2, 1, 0));
    EXPECT_TRUE(Await(fee));
    EXPECT_TRUE(_prefs->Values.empty());
    EXPECT_FALSE(_notifier->Scheduled.contains(900015));
}

TEST_F(RewardCenterServiceTest, AClaimableRewardNeedsAFreeStickyOrAnOrdinaryCurrentStep)
{
    MakeFeaturesReady();
    // The fee step is current and the sticky reward rests for 600 s, so there is nothing to claim.
    // The next ladder changes just the step and the last one just the rest, and either change is
    // enough.
    Await(Initialize(Ladder(1, 4, 600, 0)));
    EXPECT_FALSE(_service->HasAnyClaimableReward());
    Await(Initialize(Ladder(1, 2, 600, 0)));
    EXPECT_TRUE(_service->HasAnyClaimableReward());
    Await(Initialize(Ladder(1, 4, 0, 0)));
    EXPECT_TRUE(_service->HasAnyClaimableReward());
}

} // namespace

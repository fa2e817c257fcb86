/*
 * Drives the race service through summaries, race data, user data and game results, with in-memory
 * prefs, recorded requests, tracking and animations in place of the real collaborators. A summary
 * starts or stops the race timer, user data moves the checkpoint and reports finished races, and
 * race data ends a pending enter request and marks the lobby as open. The record tests at the top
 * check the JSON reading and the step rows without a service. Time passes when a test advances the
 * loop clock, so timers and the enter timeout run without real waiting.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vedozo/VedozoStepModel.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Platform/Json/Json.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Flattens an event to one line, with bars between the last four fields, so an empty field shows
// as two bars side by side, as after the lose counts below.
class RecordingRaceTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        Lines.push_back(Format("{0} {1}|{2}|{3}|{4}|{5}", event.Counter, event.Kingdom, event.Phylum, event.Class,
                               event.Family, event.Attribute));
    }
    std::vector<std::string> Lines;
};

// Notes each animation and returns a finished task, so a claim under test never waits for an
// animation to play.
class RecordingFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Played.push_back({currency, amount});
        return Task<>::Completed();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }
    std::vector<CurrencyAnimationData> Played;
};

// With purchasedOptionsRequired false a reply may leave out purchasedOptions, as the
// unclaimed-reward replies below do; otherwise its absence throws.
VedozoUser Read(const std::string& userData, bool purchasedOptionsRequired = true)
{
    return ReadVedozoUser(Platform::JsonValue::Parse(userData), purchasedOptionsRequired);
}

// A running race with a checkpoint bought at step 3. The same data sent twice gives a different
// state, so tests call this anew for each update.
VedozoUser WithCheckpoint(bool used)
{
    VedozoUser user;
    user.Status = UserStatus::InProgress;
    user.PurchasedOptions.Checkpoint = PurchasedOption{.Step = 3, .Life = 0, .IsUsed = used};
    return user;
}

class VedozoServiceTest : public LoopTest
{
protected:
    // The user id is set before the service is built, and the prefs keys checked below begin with
    // it, as in "42_VedozoAnimatedCurrentStep". Summary changes are kept as text, for example
    // "True 3".
    VedozoServiceTest()
    {
        _user->UserId = "42";
        _vedozo = New<VedozoService>(VedozoService::Collaborators{.RequestService = _requests,
                                                                  .Prefs = _prefs,
                                                                  .UserModel = _user,
                                                                  .TrackService = _track,
                                                                  .CurrencyAnimationService = _flyIns,
                                                                  .TimerManager = _timers});
        _vedozo->OnVedozoSummaryChanged().AddForEventLifetime(
            [this](bool active, std::int64_t remaining) { Summaries.push_back(Format("{0} {1}", active, remaining)); });
    }

    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<RecordingRaceTracking> _track = New<RecordingRaceTracking>();
    std::shared_ptr<RecordingFlyIns> _flyIns = New<RecordingFlyIns>();
    std::shared_ptr<TimerManager> _timers = New<TimerManager>();
    std::shared_ptr<VedozoService> _vedozo;
    std::vector<std::string> Summaries;
};

TEST(VedozoRecordsTest, UserDataReadsOffersOwnedOptionsAndTheMultiplier)
{
    // The offer at the top level is spelled checkpoint and the bought one checkPoint, so the two
    // keys differ in case. A null offer reads as absent.
    const VedozoUser user = Read(R"({"status":4,"life":2,"step":3,
        "insurance":[{"duration":5,"prices":[{"amount":3,"type":"T"}]}],"checkpoint":null,
        "retry":[{"life":1,"prices":[],"seconds":30}],
        "purchasedOptions":{"checkPoint":{"step":2,"life":0,"used":true},"feelingLucky":{"multiplier":1.5},
                            "miniPrize":[{"step":2,"type":"addToFinal"}]},
        "finalPrize":[{"amount":500,"type":"C"}],"stats":{"rc":1,"ic":2,"lc":3,"jc":4}})");
    EXPECT_EQ(user.Status, UserStatus::WaitingForMiniPrizeClaim);
    ASSERT_TRUE(user.Insurance);
    EXPECT_EQ(user.Insurance->front().Prices.front(), (VedozoMoney{3, "T"}));
    EXPECT_FALSE(user.Checkpoint);
    EXPECT_EQ(user.Retry->front().RemainingTime, 30);
    EXPECT_EQ(user.PurchasedOptions.Checkpoint, (PurchasedOption{2, 0, true}));
    EXPECT_EQ(user.PurchasedOptions.FeelingLuckyMultiplier, 1.5f);
    EXPECT_EQ(user.PurchasedOptions.MiniPrizes->size(), 1u);
    // The four counters are compared in the order rc, ic, lc, jc.
    EXPECT_EQ(user.VedozoStatistics, (VedozoStatistics{1, 2, 3, 4}));

    const VedozoUser plain = Read(R"({"status":1,"purchasedOptions":{}})");
    // Without the purchase the multiplier stays empty here; the neutral value 1 comes from the
    // service's own query.
    EXPECT_FALSE(plain.PurchasedOptions.FeelingLuckyMultiplier);
    EXPECT_FALSE(plain.FeelingLucky);
}

TEST(VedozoRecordsTest, MalformedUserDataIsRefused)
{
    EXPECT_THROW(Read(R"({"status":1})"), Platform::JsonException);
    EXPECT_NO_THROW(Read(R"({"status":1,"unclaimedRewards":[{"amount":5,"type":"C"}]})", false));
    // An offer list given as a single object is refused rather than read as a list of one.
    EXPECT_THROW(Read(R"({"status":1,"purchasedOptions":{},"insurance":{"duration":1}})"), Platform::JsonException);
}

TEST(VedozoRecordsTest, ARegularRowIsCompletedStrictlyBelowTheCurrentStep)
{
    using enum CheckPointState;
    // Builds a regular row with the current step fixed at 1, so step 0 is completed (0 < 1) and
    // step 1 is not (1 < 1 fails).
    const auto row = [](int step) {
        return VedozoStepModel("", step, InActive, InActive, InsuranceState::InActive, InsuranceState::InActive, 1, 0);
    };
    EXPECT_TRUE(row(0).IsStepCompleted);
    EXPECT_FALSE(row(1).IsStepCompleted);
    const VedozoStepModel chest({}, 0, 2, 5, true, InActive, Active);
    // A prize row stands between steps and has no number of its own, so it reports -1.
    EXPECT_EQ(chest.Step, -1);
    EXPECT_TRUE(chest.IsMiniPrize);
}

TEST_F(VedozoServiceTest, ARaceTimerTicksDownAndFlipsTheRaceWhenItEnds)
{
    std::vector<std::int64_t> ticks;
    _vedozo->OnVedozoTick().AddForEventLifetime([&](std::int64_t left) { ticks.push_back(left); });
    _vedozo->SetVedozoSummary(true, 3);
    EXPECT_TRUE(_vedozo->IsVedozoActive());
    AdvanceSeconds(4.5);
    // The starting value 3 is not reported as a tick. After the tick with 0 the race flips to
    // inactive, and the change is announced with -1 as the time left.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2, 1, 0}));
    EXPECT_FALSE(_vedozo->IsVedozoActive());
    EXPECT_EQ(Summaries, (std::vector<std::string>{"True 3", "False -1"}));
}

TEST_F(VedozoServiceTest, ASummaryWithoutTimeLeftStopsTheOldTimer)
{
    _vedozo->SetVedozoSummary(true, 5);
    for (const std::int64_t remaining : {0, -1}) {
        _vedozo->SetVedozoSummary(false, remaining);
        // Eight seconds outlast the old countdown of five, so a timer that was still running would
        // have ended and flipped the race by now.
        AdvanceSeconds(8);
        EXPECT_FALSE(_vedozo->IsVedozoActive()) << remaining;
        EXPECT_FALSE(_timers->IsRunning(VedozoService::VedozoTimerKey));
    }
}

TEST_F(VedozoServiceTest, AnInactiveSummaryDropsThePrizesAddedToTheFinal)
{
    VedozoData race;
    race.Prizes = {{.Step = 2, .Type = "instant"}, {.Step = 2, .Type = "addToFinal"}, {.Step = 6, .Type = "instant"}};
    _vedozo->SetVedozoData(race);
    _vedozo->SetVedozoSummary(false, 10);
    // The addToFinal prize is dropped from the stored data when the inactive summary arrives,
    // which leaves 2 of 3.
    EXPECT_EQ(_vedozo->GetVedozoData()->Prizes->size(), 2u);
    _vedozo->SetVedozoData(race);
    // Storing race data does not filter, even while the race is inactive: the same three prizes
    // are back until the next inactive summary.
    EXPECT_EQ(_vedozo->GetVedozoData()->Prizes->size(), 3u);
}

TEST_F(VedozoServiceTest, TheCheckpointShowsActiveOnceThenMovedAndUsedStaysUsed)
{
    _vedozo->SetVedozoUserData(WithCheckpoint(false));
    EXPECT_EQ(_vedozo->GetVedozoUserData()->CheckPointState, CheckPointState::Active);
    _vedozo->SetVedozoUserData(WithCheckpoint(false));
    // The first sight of an unused checkpoint gives Active and the second gives Moved, with the
    // earlier state kept beside it. Repeating an update is therefore not neutral.
    EXPECT_EQ(_vedozo->GetVedozoUserData()->CheckPointState, CheckPointState::Moved);
    EXPECT_EQ(_vedozo->GetVedozoUserData()->PrevCheckPointState, CheckPointState::Active);
    _vedozo->SetVedozoUserData(WithCheckpoint(true));
    _vedozo->SetVedozoUserData(WithCheckpoint(true));
    // A used checkpoint has no such second stage, so sending it twice leaves Used.
    EXPECT_EQ(_vedozo->GetVedozoUserData()->CheckPointState, CheckPointState::Used);
    EXPECT_EQ(_vedozo->IsCheckpointActive(), 0);
}

TEST_F(VedozoServiceTest, EveryLossIsTrackedAndAWinCarriesTheChipPrize)
{
    VedozoData race;
    race.ID = 7;
    race.Segment = 3;
    _vedozo->SetVedozoData(race);
    VedozoUser lost = Read(R"({"status":7,"step":4,"purchasedOptions":{"feelingLucky":{"multiplier":2},
        "miniPrize":[{"step":2,"type":"addToFinal"},{"step":4,"type":"instant"}]},"stats":{"rc":1,"ic":0,"lc":5,"jc":9}})");
    _vedozo->SetVedozoUserData(lost);
    // Identical losing data is reported again, so the list below has two equal lines; nothing
    // filters repeats.
    _vedozo->SetVedozoUserData(lost);
    VedozoUser won = Read(R"({"status":6,"step":8,"purchasedOptions":{},
        "finalPrize":[{"amount":9,"type":"T"},{"amount":1200,"type":"C"}]})");
    _vedozo->SetVedozoUserData(won);
    // The field after the event name is the step less one: 4 gives 3 and 8 gives 7. The attribute
    // ends in segment and race id, 3:7. For the win the chip entry of 1200 is picked from the
    // final prize although a ticket entry comes first, and a reply without stats counts as zeros.
    EXPECT_EQ(_track->Lines,
              (std::vector<std::string>{"vedozo_race vedozo_race_end|3|lose:1:1:1:0:5||429:3:7",
                                        "vedozo_race vedozo_race_end|3|lose:1:1:1:0:5||429:3:7",
                                        "vedozo_race vedozo_race_end|7|win:0:0:0:0:0|chip:1200|420:3:7"}));
    // After the finished races the stored step is 1, not the 4 or 8 of the last replies, so the
    // next climb starts from the bottom.
    EXPECT_EQ(_prefs->GetInt("42_VedozoAnimatedCurrentStep", 0), 1);
}

TEST_F(VedozoServiceTest, AnEnterReplyWritesTheStepAfterTheUserData)
{
    VedozoUser climbing;
    climbing.Status = UserStatus::InProgress;
    climbing.Step = 5;
    // The user data has to come first, since the race data that follows writes the step found
    // there to the prefs.
    _vedozo->SetVedozoUserData(climbing);
    std::vector<bool> lobby;
    _vedozo->OnLobbyStateChanged().AddForEventLifetime([&](bool active) { lobby.push_back(active); });
    _vedozo->SetVedozoData({});
    _vedozo->SetVedozoData({});
    // The lobby event fires for each arrival of race data, even when the lobby was already active,
    // so listeners must accept a repeated true.
    EXPECT_EQ(lobby, (std::vector<bool>{true, true}));
    EXPECT_EQ(_prefs->GetInt("42_VedozoAnimatedCurrentStep", 0), 5);
}

TEST_F(VedozoServiceTest, AClaimedStepPrizePlaysItsChipsAndForgetsTheUnclaimedRewards)
{
    int available = 0;
    _vedozo->OnUnclaimedRewardsAvailable().AddForEventLifetime([&] { ++available; });
    _vedozo->UpdateVedozoUserStatus(Read(R"({"status":1,"unclaimedRewards":[{"amount":300,"type":"C"}]})", false));
    ASSERT_TRUE(_vedozo->GetVedozoUserData()->UnClaimedRewards);
    _vedozo->UpdateVedozoUserStatus(Read(R"({"status":1,"unclaimedRewards":[]})", false));
    // An empty reward list neither clears the stored rewards nor announces new ones, so a later
    // status update cannot lose an unclaimed prize.
    EXPECT_TRUE(_vedozo->GetVedozoUserData()->UnClaimedRewards);
    EXPECT_EQ(available, 1);
    // Claiming is what clears the rewards; the amount given here is what the chip animation plays.
    _vedozo->ClaimMiniPrize(300);
    EXPECT_EQ(_flyIns->Played, (std::vector<CurrencyAnimationData>{{Currency::Chip, 300}}));
    EXPECT_FALSE(_vedozo->GetVedozoUserData()->UnClaimedRewards);
}

TEST_F(VedozoServiceTest, EnterRequestsShareOnePendingTaskUntilTheRaceData)
{
    const Task<bool> first = _vedozo->EnterVedozoRequest();
    // A second call while the first is pending gets the same task and sends nothing, so one
    // request is recorded for both.
    EXPECT_EQ(_vedozo->EnterVedozoRequest(), first);
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"VedozoEnter"});
    // The race data, not the sending of the request, completes the shared task with true.
    _vedozo->SetVedozoData({});
    EXPECT_TRUE(Await(first));
    AdvanceSeconds(20);
    // The finished task is not handed out again: a new call sends a new request.
    _vedozo->EnterVedozoRequest();
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"VedozoEnter"});
}

TEST_F(VedozoServiceTest, AnEnterRequestWithoutRaceDataEndsFalseAfterItsTimeOut)
{
    const Task<bool> first = _vedozo->EnterVedozoRequest();
    // Stops one second short of the limit, and the next two seconds end one second past it, so the
    // test brackets the timeout whatever its value.
    Advance(VedozoService::EnterRequestTimeout - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(first.IsCompleted());
    AdvanceSeconds(2);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    const Task<bool> second = _vedozo->EnterVedozoRequest();
    // The timed-out task is dropped, so a retry gets its own task and its own request.
    EXPECT_NE(second, first);
    EXPECT_EQ(_requests->Take(), (std::vector<std::string>{"VedozoEnter", "VedozoEnter"}));
}

// Covers both what a game end reports and when it asks to enter the race again: the race must be
// active and its lobby not yet open.
TEST_F(VedozoServiceTest, AGameEndNamesTheWinnerAndReentersOnlyARunningRaceOutsideItsLobby)
{
    const auto player = [](std::int64_t uid, std::string name, bool crown) {
        auto seat = std::make_shared<TablePlayer>();
        seat->UserId = uid;
        seat->UserName = std::move(name);
        seat->HasVedozoCrown = crown;
        return seat;
    };
    std::vector<std::string> ends;
    _vedozo->OnGameEnd().AddForEventLifetime(
        [&](VedozoGameResult::Result result, std::optional<std::string> name, std::int64_t uid, bool crown) {
            ends.push_back(Format("{0} {1} {2} {3}", static_cast<int>(result), name.value_or("-"), uid, crown));
        });
    const std::vector players{player(42, "me", false), player(7, "rival", true)};
    _vedozo->GameEnd(VedozoGameResult::Result::Lost, 7, players);
    _vedozo->GameEnd(VedozoGameResult::Result::Tie, 0, players);
    _vedozo->GameEnd(VedozoGameResult::Result::Won, 99, players);
    // A tie passes no name, printed as "-". A winner who has no seat, here 99, passes an empty
    // name, which leaves two spaces, and no crown.
    EXPECT_EQ(ends, (std::vector<std::string>{"0 rival 7 True", "2 - 0 False", "1  99 False"}));
    // The seat with id 42 is marked as the user's own because it matches the user id "42" of the
    // fixture.
    EXPECT_TRUE(_vedozo->LastWinner().Players().front().IsMe);
    EXPECT_EQ(_prefs->GetInt("42_AnyVedozoGamePlayedBefore", 0), 1);
    EXPECT_TRUE(_requests->Take().empty());

    _vedozo->SetVedozoSummary(true, 100);
    _vedozo->GameEnd(VedozoGameResult::Result::Lost, 7, players);
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"VedozoEnter"});
    // Race data opens the lobby, so the next game end finds the user already inside and sends no
    // request.
    _vedozo->SetVedozoData({});
    _vedozo->GameEnd(VedozoGameResult::Result::Lost, 7, players);
    EXPECT_TRUE(_requests->Take().empty());
}

TEST_F(VedozoServiceTest, TheTutorialIsOfferedOnceAndNotDuringARace)
{
    VedozoUser climbing;
    climbing.Status = UserStatus::InProgress;
    _vedozo->SetVedozoUserData(climbing);
    EXPECT_FALSE(_vedozo->IsVedozoTutorialAvailable());
    climbing.Status = UserStatus::Lost;
    _vedozo->SetVedozoUserData(climbing);
    EXPECT_TRUE(_vedozo->IsVedozoTutorialAvailable());
    // The query itself uses up the offer: the first true answer is remembered, and asking again
    // gives false. The refusal during the race above did not use it up.
    EXPECT_FALSE(_vedozo->IsVedozoTutorialAvailable());
}

TEST_F(VedozoServiceTest, QueriesOnAbsentDataGiveNeutralAnswers)
{
    EXPECT_EQ(_vedozo->GetFeelingLuckyMultiplier(), 1.0f);
    EXPECT_EQ(_vedozo->GetFinalPrize(), std::nullopt);
    EXPECT_EQ(_vedozo->GetTotalRetryCount(), 0);
    EXPECT_EQ(_vedozo->GetMiniPrizeRejectCount(), 0);
    EXPECT_EQ(_vedozo->GetTrackingAttribute(), "420:0:0");
    VedozoUser unknown;
    // A status number outside the named values counts as joined for the broad query but not for
    // the race query, so the two are not interchangeable.
    unknown.Status = static_cast<UserStatus>(12);
    _vedozo->SetVedozoUserData(unknown);
    EXPECT_TRUE(_vedozo->IsUserJoinedVedozo());
    EXPECT_FALSE(_vedozo->HasUserJoinedVedozoRace());
}

TEST_F(VedozoServiceTest, SigningOutForgetsTheRaceAndEndsAPendingEnterRequest)
{
    // The pointer is taken before Clear and must be the same one after it: the user data is reset
    // in place, so holders of it see the cleared values.
    const auto user = _vedozo->GetVedozoUserData();
    _vedozo->SetVedozoSummary(true, 5);
    _vedozo->SetVedozoUserData(WithCheckpoint(false));
    const Task<bool> pending = _vedozo->EnterVedozoRequest();
    _vedozo->Clear();
    EXPECT_FALSE(_timers->IsRunning(VedozoService::VedozoTimerKey));
    AdvanceSeconds(8);
    EXPECT_FALSE(_vedozo->IsVedozoActive()) << "the old race's countdown ended nothing";
    ASSERT_TRUE(pending.IsCompleted());
    // Signing out completes the pending enter task with false instead of leaving its waiters
    // hanging.
    EXPECT_FALSE(pending.Result());
    EXPECT_EQ(_vedozo->GetVedozoUserData(), user);
    EXPECT_EQ(user->Status, UserStatus::NotStarted);
    EXPECT_FALSE(user->PurchasedOptions.Checkpoint);
    EXPECT_FALSE(_vedozo->IsVedozoLobbyActive());
}

} // namespace

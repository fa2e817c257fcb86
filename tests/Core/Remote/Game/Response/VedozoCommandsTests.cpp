/*
 * Drives the Vedozo handlers with JSON messages and checks what the real VedozoService announces
 * in answer. The fixture subscribes to the service's events and writes each one into Calls as a
 * line of text, so the order between different events can be compared as one list. Tests send
 * messages through Receive and collect the lines with Take, which also clears them for the next
 * step. The game result tests build on that fixture with a table of two seats and check experience
 * and levels as well.
 */
#include "HandlerTest.h"

#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the loading screen and keeps nothing but the number of Hide calls, which the lobby
// test compares.
class CountingLoading final : public ILoadingController
{
public:
    void Show() override {}
    void Hide() override { ++Hidden; }
    bool IsActive() const override { return false; }
    void ShowWithTimeout(TimeSpan, std::function<void()>) override {}

    int Hidden = 0;
};

// Complete enough for VedozoEnter, which does not apply a run that has a status and nothing else.
// It is passed to Format as an argument, so its braces are not doubled.
constexpr std::string_view AcceptedRun = R"({"status":1,"life":2,"step":3,"purchasedOptions":{}})";

class VedozoCommandsTest : public HandlerTest
{
protected:
    VedozoCommandsTest()
    {
        // The service and the loading screen are registered under their interfaces before a test
        // body can send its first message.
        Services->Add<IVedozoService>(Vedozo);
        Services->Add<ILoadingController>(Loading);
        // Asks the service for its status while the event is running. If the event came before the
        // new run was stored, the line would show the old status.
        Vedozo->OnUserDataUpdated().Add(
            [this] { Calls.push_back(Format("run {0}", static_cast<int>(Vedozo->VedozoUserStatus()))); });
        Vedozo->OnLobbyStateChanged().Add([this](bool open) { Calls.push_back(open ? "lobby open" : "lobby closed"); });
        // Both values of the event are kept, so opening with 60 left reads "summary open 60".
        Vedozo->OnVedozoSummaryChanged().Add([this](bool open, std::int64_t remaining) {
            Calls.push_back(Format("summary {0} {1}", open ? "open" : "closed", remaining));
        });
        Vedozo->OnVedozoStartResponseError().Add([this] { Calls.push_back("start error"); });
        Vedozo->OnFinalPrizeWaitingForClaim().Add([this] { Calls.push_back("final prize waiting"); });
        Vedozo->OnUnclaimedRewardsAvailable().Add([this] { Calls.push_back("unclaimed"); });
        Vedozo->OnMatchMakeStarted().Add([this] { Calls.push_back("match started"); });
        Vedozo->OnMatchMakeCancelled().Add([this] { Calls.push_back("match cancelled"); });
        Vedozo->OnMatchMakeTimeout().Add([this] { Calls.push_back("match timed out"); });
        Vedozo->OnOpponentFound().Add([this](std::int64_t uid, const std::string& name) {
            Calls.push_back(Format("opponent {0} {1}", uid, name));
        });
        Vedozo->OnVedozoLobbyLeave().Add([this] { Calls.push_back("leave"); });
        Vedozo->OnBuyOptionFailed().Add(
            [this](const std::string& option) { Calls.push_back("bought failed " + option); });
        Vedozo->OnBuyOptionSucceed().Add([this](const std::string& option) { Calls.push_back("bought " + option); });
        Vedozo->OnFeelingLuckySucceed().Add([this](const std::string& option, std::int64_t prize) {
            Calls.push_back(Format("lucky {0} {1}", option, prize));
        });
        // The result is written as its number and the winner as an id; the name and the closing
        // flag are left out.
        Vedozo->OnGameEnd().Add(
            [this](VedozoGameResult::Result result, const std::optional<std::string>&, std::int64_t winner, bool) {
                Calls.push_back(Format("game end {0} winner={1}", static_cast<int>(result), winner));
            });
    }

    // Returns the lines gathered so far and starts a new list. Without that, a later ElementsAre
    // would also have to repeat the earlier lines.
    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    // Built from the base fixture's Requests, Prefs and User, which exist by then because a base
    // class is constructed before the members.
    std::shared_ptr<VedozoService> Vedozo = New<VedozoService>(VedozoService::Collaborators{
        .RequestService = Requests, .Prefs = Prefs, .UserModel = User, .TimerManager = New<TimerManager>()});
    std::vector<std::string> Calls;
    std::shared_ptr<CountingLoading> Loading = New<CountingLoading>();
};

TEST_F(VedozoCommandsTest, TheEntryAppliesTheRunBeforeTheRaceAndTracksTheJoinClick)
{
    Receive(MessageText(MessageId::VedozoEnter,
                        Format(R"({{"userData":{0},"treasure":{{"id":9,"step":7,"prizes":[]}}}})", AcceptedRun)));
    // The run has to come first, so that whoever hears of the open lobby already finds the new run
    // in the service.
    EXPECT_THAT(Take(), ElementsAre("run 1", "lobby open"));
    EXPECT_THAT(Tracking->Counters, ElementsAre("vedozo_race"));

    // Three entries that must change nothing: one is refused although its run is complete, one has
    // no treasure, and one has a run with a status alone.
    Receive(MessageText(MessageId::VedozoEnter,
                        Format(R"({{"resultCode":1,"userData":{0},"treasure":{{}}}})", AcceptedRun)));
    Receive(MessageText(MessageId::VedozoEnter, Format(R"({{"userData":{0}}})", AcceptedRun)));
    Receive(MessageText(MessageId::VedozoEnter, R"({"userData":{"status":1},"treasure":{}})"));
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(VedozoCommandsTest, ARunThatDoesNotReadChangesNothing)
{
    // An insurance with just a duration makes the whole run unreadable. The status 2 beside it
    // must not be applied either, because a run is taken over as a whole or not at all.
    Receive(MessageText(MessageId::VedozoStart,
                        R"({"userData":{"status":2,"insurance":{"duration":3},"purchasedOptions":{}}})"));
    Receive(MessageText(MessageId::VedozoStart, R"({"userData":{"status":2}})"));
    Receive(MessageText(MessageId::VedozoStart));
    // For this message a status alone would be enough, so it is the checkpoint given as an array
    // that spoils the run.
    Receive(MessageText(MessageId::VedozoUserStatus, R"({"userData":{"status":2,"checkpoint":[1,2]}})"));
    EXPECT_THAT(Take(), IsEmpty());
    // Shows that the status 2 sent in three of the messages never reached the service, not merely
    // that no event was raised.
    EXPECT_EQ(Vedozo->VedozoUserStatus(), UserStatus::NotStarted);
}

TEST_F(VedozoCommandsTest, TheRunStartAnnouncesOnlyTheRefusalsTheLobbyShows)
{
    // Two of the six codes pass without an event. The expected list counts the announced refusals
    // and does not tell which codes they belong to.
    for (int code : {1, 2, 3, 4, 5, 6})
        Receive(MessageText(MessageId::VedozoStart, Format(R"({{"resultCode":{0}}})", code)));
    EXPECT_THAT(Take(), ElementsAre("start error", "start error", "start error", "start error"));
}

TEST_F(VedozoCommandsTest, TheStatusPassesUnclaimedRewardsOnAndAnnouncesAWaitingFinalPrize)
{
    // This one message gives three lines: the run is applied first, then the rewards are
    // announced, then the waiting final prize.
    Receive(MessageText(MessageId::VedozoUserStatus,
                        R"({"userData":{"status":5,"unclaimedRewards":[{"amount":10,"type":"C"}]}})"));
    // With status 1 and no rewards the run is the single line that follows.
    Receive(MessageText(MessageId::VedozoUserStatus, R"({"userData":{"status":1}})"));
    Receive(MessageText(MessageId::VedozoUserStatus, R"({"resultCode":1,"userData":{"status":5}})"));
    // Statistics raise none of the recorded events, so they are checked through the stored count
    // below. The refused message with 5 must leave the 4 in place.
    Receive(MessageText(MessageId::VedozoAnnouncementStatistics, R"({"stats":{"jc":4}})"));
    Receive(MessageText(MessageId::VedozoAnnouncementStatistics, R"({"resultCode":1,"stats":{"jc":5}})"));
    Receive(MessageText(MessageId::VedozoStartAnnouncement, R"({"remaining":60})"));
    // The end is announced in spite of its result code of 3, unlike the refused status and
    // statistics above.
    Receive(MessageText(MessageId::VedozoEndAnnouncement, R"({"resultCode":3,"remaining":0})"));
    EXPECT_THAT(Take(), ElementsAre("run 5", "unclaimed", "final prize waiting", "run 1", "summary open 60",
                                    "summary closed 0"));
    // Stops the test here if no statistics were stored, since the next line dereferences them.
    ASSERT_TRUE(Vedozo->GetVedozoUserData()->VedozoStatistics);
    EXPECT_EQ(Vedozo->GetVedozoUserData()->VedozoStatistics->TotalJoinCount, 4);
}

TEST_F(VedozoCommandsTest, MatchMakingAndTheLobbyLeave)
{
    Receive(MessageText(MessageId::VedozoMatchMake));
    // A refused start is silent: in the expected list the opponent follows directly on "match
    // started".
    Receive(MessageText(MessageId::VedozoMatchMake, R"({"resultCode":1})"));
    // One opponent is announced for three players, the first in the list. The last entry has no
    // name and does not spoil the message.
    Receive(MessageText(MessageId::VedozoMatchMakeResult,
                        R"({"players":[{"uid":5,"name":"Ada"},{"uid":6,"name":"Bo"},{"uid":7}]})"));
    // The next four messages lead to two cancellations in all, so some of them are silent. The
    // expected list does not show which ones.
    Receive(MessageText(MessageId::VedozoMatchMakeResult, R"({"resultCode":2})"));
    Receive(MessageText(MessageId::VedozoMatchMakeResult, R"({"players":[]})"));
    Receive(MessageText(MessageId::VedozoMatchMakeCancel, R"({"resultCode":1})"));
    Receive(MessageText(MessageId::VedozoMatchMakeCancel));
    Receive(MessageText(MessageId::VedozoMatchMakeTimeout));
    // The lobby is closed and left even though the reply carries a result code of 9.
    Receive(MessageText(MessageId::VedozoLobbyLeave, R"({"resultCode":9})"));
    EXPECT_THAT(Take(), ElementsAre("match started", "opponent 5 Ada", "match cancelled", "match cancelled",
                                    "match timed out", "lobby closed", "leave"));
    // Over all nine messages the loading screen is hidden exactly once.
    EXPECT_EQ(Loading->Hidden, 1);
}

TEST_F(VedozoCommandsTest, BuyingAnOptionReportsTheRunOrTheOptionOrTheRefusal)
{
    // A refusal still names the option, so the listener can tell which purchase failed.
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"resultCode":4,"option":"insurance"})"));
    // When the reply brings a run, "run 1" is the whole answer and the purchase itself is not
    // announced.
    Receive(
        MessageText(MessageId::VedozoBuyOptions, Format(R"({{"option":"insurance","userData":{0}}})", AcceptedRun)));
    // The prize picks the event: 0 leads to "bought feelingLucky", 900 to "lucky feelingLucky
    // 900".
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"option":"feelingLucky","finalPrize":0})"));
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"option":"feelingLucky","finalPrize":900})"));
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"option":"checkPoint"})"));
    // An empty reply names no option and is ignored.
    Receive(MessageText(MessageId::VedozoBuyOptions));
    EXPECT_THAT(Take(), ElementsAre("bought failed insurance", "run 1", "bought feelingLucky", "lucky feelingLucky 900",
                                    "bought checkPoint"));
}

TEST_F(VedozoCommandsTest, RunDecisionsApplyTheRunOnlyWhenAccepted)
{
    // The five messages share one rule, so each is sent accepted, refused and without a run.
    for (int id : {MessageId::VedozoRetry, MessageId::VedozoRetryCancel, MessageId::VedozoBuyOptionsCancel,
                   MessageId::VedozoMiniPrize, MessageId::VedozoFinalPrize}) {
        // The command number is written into the JSON directly because it changes with the loop.
        Receive(Format(R"({{"command":{0},"userData":{1}}})", id, AcceptedRun));
        Receive(Format(R"({{"command":{0},"resultCode":1,"userData":{1}}})", id, AcceptedRun));
        Receive(Format(R"({{"command":{0}}})", id));
    }
    // Fifteen messages give five lines, one for the accepted reply of each command.
    EXPECT_THAT(Take(), ElementsAre("run 1", "run 1", "run 1", "run 1", "run 1"));
}

// Adds a table where user 1001 plays against the bot with id -1.
class VedozoGameResultTest : public VedozoCommandsTest
{
protected:
    VedozoGameResultTest()
    {
        SitAtTable(2);
        Game->SetTrump(1);
    }

    // Winner and loser get different totals, 100 and 70, so a swap between the seats would show in
    // every number derived from them.
    static std::string Result(int gameResult, std::int64_t winner)
    {
        return MessageText(MessageId::VedozoGameResult,
                           Format(R"({{"gameResult":{0},"winnerUid":{1},"winnerName":"W","lastThrown":5,)"
                                  R"("userData":{{"status":1,"step":4,"purchasedOptions":{{}}}},"hand":[[1,2,3]],)"
                                  R"("winnerExperience":{{"totalExp":100,"exp":10,"level":3}},)"
                                  R"("loserExperience":{{"totalExp":70,"exp":7,"level":2}}}})",
                                  gameResult, winner));
    }
};

TEST_F(VedozoGameResultTest, AWinCountsEachSeatsGainFromBeforeItsLevelUp)
{
    // The user reached a new level during the game (LevelUp came first) and then lost.
    const TablePlayerPtr own = Game->GetPlayerFromUserId("1001");
    // Each seat holds two totals, one from before the level-up and a newer one. The gain must be
    // counted from the first.
    own->IsLevelUp = true;
    own->TotalExpBeforeLevelUp = 40;
    own->TotalExperience = 65;
    const TablePlayerPtr bot = Game->GetPlayerFromUserId("-1");
    bot->IsLevelUp = true;
    bot->TotalExpBeforeLevelUp = 30;
    bot->TotalExperience = 90;
    // The bot wins, so the user takes the loser's block.
    Receive(Result(1, -1));
    // 70 - 40 = 30. Counting from the current total would give 70 - 65 = 5.
    EXPECT_EQ(own->GainedExperienceAmount, 30);
    EXPECT_EQ(own->TotalExperience, 70);
    EXPECT_EQ(own->Level, 2);
    // The winner's total of 100 less the 30 from before the level-up; the current 90 would leave
    // 10.
    EXPECT_EQ(bot->GainedExperienceAmount, 70);
    EXPECT_EQ(Game->LastWinnerName, "W");
    // Two seats changed, but just the user's own level is passed on.
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].TotalExp, 70);
    EXPECT_THAT(Take(), ElementsAre("run 1", "game end 1 winner=-1"));
    EXPECT_THAT(Tracking->Counters, ElementsAre("vedozo_race"));
}

TEST_F(VedozoGameResultTest, ATieLeavesTheSeatsAndReportsNoWinner)
{
    int ends = 0;
    Game->OnGameEnd.Add([&] { ++ends; });
    // The message names 1001 as the winner although the result is 2. The service must still
    // announce 0.
    Receive(Result(2, 1001));
    EXPECT_EQ(ends, 1);
    // 40 is the total the seat started with, so the 100 and 70 in the message were not used.
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->TotalExperience, 40);
    EXPECT_THAT(Level->Updates, IsEmpty());
    EXPECT_THAT(Take(), ElementsAre("run 1", "game end 2 winner=0"));
}

TEST_F(VedozoGameResultTest, AResultWithoutItsRunOrExperienceStillEndsTheGame)
{
    int ends = 0;
    Game->OnGameEnd.Add([&] { ++ends; });
    // With no userData there is no "run" line, and with no experience the seats keep their totals,
    // but the end must still be announced or the game would never finish.
    Receive(MessageText(MessageId::VedozoGameResult, R"({"gameResult":0,"winnerUid":-1})"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->TotalExperience, 40);
    EXPECT_THAT(Take(), ElementsAre("game end 0 winner=-1"));
}

} // namespace
} // namespace Quadrel::Core::Testing

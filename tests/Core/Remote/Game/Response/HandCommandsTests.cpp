/*
 * Plays server messages against a table with known seats and checks the hand model, the events it
 * raises, the sounds, the chat and the requests sent back. Deal seats the players, starts a hand
 * through a GameStart message and empties the request log; derived fixtures add an end-of-hand
 * counter or a suite name. Several tests collect events as short texts in the order they arrive,
 * so one check covers both content and order. Refused or unreadable messages often carry values,
 * such as a balance of 0, that would show if they were applied even in part.
 */
#include "HandlerTest.h"

#include "Core/Fakes/LoggedDuring.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Remote/Game/MessageId.h"
#include "Platform/Json/JsonValue.h"
#include "Support/MessageText.h"

#include <limits>

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class HandCommandsTest : public HandlerTest
{
protected:
    /// Seats four (or `seats`) and deals the user 0, 1 and 2 with seat `starter` to begin.
    void Deal(int seats = 4, int starter = 0)
    {
        SitAtTable(seats);
        ASSERT_TRUE(Receive(MessageText(MessageId::GameStart, Format(R"({{"gameId":7,"gosterge":7,"starterPos":{0},)"
                                                                     R"("chipsForTARVO":900,"deck":[0,1,2]}})",
                                                                     starter))));
        // A deal asks for the balance with GetChips; taking that request here keeps it out of
        // later checks.
        Requests->Take();
    }

    std::vector<std::string> Events;
};

TEST_F(HandCommandsTest, ADealStartsTheHandAndChargesEverySeatTheStake)
{
    SitAtTable(2, 100);
    Game->OnGameStart.Add([this](int seat) { Events.push_back(Format("start {0}", seat)); });
    Game->OnTurnStarted.Add([this](int seat, int timer) { Events.push_back(Format("turn {0} {1}", seat, timer)); });

    ASSERT_TRUE(Receive(MessageText(MessageId::GameStart,
                                    R"({"gameId":7,"gosterge":7,"starterPos":1,"chipsForTARVO":900,)"
                                    R"("requiredGameForJackpot":3,"gameCountForJackpot":1,"deck":[0,1,2]})")));

    // Both pile sizes seen in these tests fit 104 less 14 for each seat: 104 - 28 = 76 here, and
    // 104 - 56 = 48 with four seats.
    EXPECT_EQ(Game->PileCount, 76);
    EXPECT_EQ(Game->Trump(), 7);
    EXPECT_EQ(Game->CurrentPlayingPosition(), 1);
    EXPECT_FALSE(Game->AmIDraw);
    EXPECT_THAT(Game->TileIds, ElementsAre(0, 1, 2));
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Playing);
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(Game->GamePotData.Reward(), 900);
    EXPECT_EQ(Game->GamePotData.RequiredPlayerHandCount, 3);
    EXPECT_EQ(Game->GetPlayers()[0]->Chips, 4'900);
    // The total at the start of the hand is kept, since a level-up during the hand makes the gain
    // count from it.
    EXPECT_EQ(Game->GetPlayers()[1]->TotalExpBeforeLevelUp, 40);
    EXPECT_EQ(Game->GetInitialPlayers().size(), 2U);
    EXPECT_THAT(Events, ElementsAre("start 1", "turn 1 25"));
    EXPECT_THAT(Requests->Take(), ElementsAre("GetChips"));
}

TEST_F(HandCommandsTest, ADrawComesFromThePileOnlyWhenThePileShrank)
{
    // Seat 3 starts, so its discard lands on stack 3 and the turn passes to the user at seat 0.
    Deal(4, 3);
    Receive(MessageText(MessageId::ThrowTile, R"({"token":25,"pileCount":48,"nextPos":0,"timer":25})"));
    ASSERT_THAT(Game->StackTileIds()[3], ElementsAre(25));

    // The same count: the tile is the previous seat's discard.
    Receive(MessageText(MessageId::DrawTile, R"({"from":0,"pileCount":48,"token":25})"));
    EXPECT_THAT(Game->StackTileIds()[3], IsEmpty());
    EXPECT_THAT(Game->TileIds, ElementsAre(0, 1, 2, 25));
    EXPECT_TRUE(Game->AmIDraw);

    Receive(MessageText(MessageId::ThrowTile, R"({"token":25,"pileCount":48,"nextPos":1,"timer":25})"));
    std::vector<bool> fromPile;
    Game->OnPickTile.Add([&](bool pool, int, std::int64_t, bool) { fromPile.push_back(pool); });
    // The count falls from 48 to 47, so seat 1 drew from the pile and the user's discarded 25
    // stays on stack 0. A token of -1 is accepted for another seat's draw, unlike the -7 refused
    // in the next test.
    Receive(MessageText(MessageId::DrawTile, R"({"from":1,"pileCount":47,"token":-1})"));
    EXPECT_THAT(fromPile, ElementsAre(true));
    EXPECT_EQ(Game->PileCount, 47);
    EXPECT_THAT(Game->StackTileIds()[0], ElementsAre(25));
}

TEST_F(HandCommandsTest, TileIdentifiersThatNoDeckHasAreRefusedBeforeTheyReachTheTable)
{
    // The helper is built on the same Game, so it shows whether a refused indicator reached the
    // model.
    const auto vured = New<VuredTileHelper>(Game);
    Deal();
    ASSERT_TRUE(vured->VuredTile());
    // Each text holds one identifier out of range: the largest int, 104 and -1 as indicator, 108
    // as a dealt tile, the largest int as a throw and -7 as a draw.
    for (const std::string& text : {
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":2147483647,"starterPos":0,"deck":[0,1,2]})"),
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":104,"starterPos":0,"deck":[0,1,2]})"),
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":-1,"starterPos":0,"deck":[0,1,2]})"),
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":7,"starterPos":0,"deck":[0,1,108]})"),
             MessageText(MessageId::ThrowTile, R"({"token":2147483647,"pileCount":48,"nextPos":1,"timer":25})"),
             MessageText(MessageId::DrawTile, R"({"from":1,"pileCount":47,"token":-7})"),
         })
        EXPECT_THROW(Receive(text), Platform::JsonException) << text;
    // The refused starts all carry gameId 8, so an id of 7 shows that none of them replaced the
    // hand, not even the one whose bad tile comes last in the deck.
    EXPECT_EQ(Game->Trump(), 7);
    EXPECT_EQ(Game->GameId, 7);
    EXPECT_THAT(Game->TileIds, ElementsAre(0, 1, 2));
    EXPECT_EQ(vured->VuredTile()->Id(), Tile::Successor(7));

    // An indicator given to the model by other roads leaves no tile wild, and nothing overflows.
    Game->SetTrump(std::numeric_limits<int>::max());
    EXPECT_FALSE(vured->VuredTile());
    EXPECT_FALSE(Tile::IsWild(8, std::numeric_limits<int>::max()));
    // Successor throws on such an indicator, where the helper and IsWild answer quietly.
    EXPECT_THROW(Tile::Successor(std::numeric_limits<int>::max()), ArgumentOutOfRangeException);
}

TEST_F(HandCommandsTest, ADiscardMovesTheTurnAndARefusedOneRebuildsTheTable)
{
    // One server answer to the same discard, and the events it must cause, in order.
    struct Case
    {
        int Code;
        int PileCount;
        std::vector<std::string> Expected;
    };
    // Code 50 still applies the throw but marks it automatic, and 51 refuses it. An empty pile
    // applies the throw but starts no further turn.
    const std::vector<Case> cases{
        {0, 47, {"throw 50 1 false", "turn 1 25"}},
        {50, 47, {"throw 50 1 true", "turn 1 25"}},
        {0, 0, {"throw 50 1 false"}},
        {51, 47, {"illegal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        // Each case needs a cleared and freshly dealt table, or the stacks and turn of the case
        // before would carry over.
        Game->ClearGameData();
        Deal();
        // The deal gives the user 0, 1 and 2; tile 50 is added so that the throw has something to
        // remove.
        Game->TileIds.push_back(50);
        std::vector<std::string> events;
        Game->OnThrowTile.Add([&](int tile, int next, bool automatic) {
            events.push_back(Format("throw {0} {1} {2}", tile, next, automatic ? "true" : "false"));
        });
        Game->OnTurnStarted.Add([&](int seat, int timer) { events.push_back(Format("turn {0} {1}", seat, timer)); });
        Game->OnIllegalState.Add([&] { events.push_back("illegal"); });

        Receive(MessageText(
            MessageId::ThrowTile,
            Format(R"({{"resultCode":{0},"token":50,"pileCount":{1},"nextPos":1,"timer":25}})", c.Code, c.PileCount)));

        EXPECT_EQ(events, c.Expected);
        const bool applied = c.Code != 51;
        EXPECT_EQ(Game->CurrentPlayingPosition(), applied ? 1 : 0);
        EXPECT_EQ(Game->StackTileIds()[0].size(), applied ? 1U : 0U);
        EXPECT_EQ(std::ranges::count(Game->TileIds, 50), applied ? 0 : 1);
        // The handlers hold references to this pass's events, which dies at the end of the pass
        // while Game lives on. Without Clear, the next pass would call handlers that write to a
        // destroyed vector.
        Game->OnThrowTile.Clear();
        Game->OnTurnStarted.Clear();
        Game->OnIllegalState.Clear();
    }
    // One sound for each of the three applied throws, none for the refused one.
    EXPECT_EQ(Audio->Played.size(), 3U);
}

TEST_F(HandCommandsTest, TheOwnersCountdownLeavesOutWhatTheEndOfHandPopupStillShows)
{
    std::vector<int> countdowns;
    Game->OnGameStartedByOwner.Add([&](int seconds) { countdowns.push_back(seconds); });
    Receive(MessageText(MessageId::GameStartedByOwner, R"({"countdown":12})"));
    // The first message came before the Ending state and passed its 12 on whole. From here the 8
    // seconds the popup still needs come off: 12 - 8 = 4.
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    Game->RemainingEndGamePopUp = TimeSpan::FromSeconds(8);
    Receive(MessageText(MessageId::GameStartedByOwner, R"({"countdown":12})"));
    EXPECT_THAT(countdowns, ElementsAre(12, 4));
    EXPECT_EQ(Game->ServerNewGameCountdown, 4);
}

TEST_F(HandCommandsTest, GoingDoubleAndShowingTheIndicatorNeedASeatedPlayerAndSuccess)
{
    Deal();
    std::vector<std::string> events;
    Game->OnPlayerGoingDouble.Add([&](int seat) { events.push_back(Format("double {0}", seat)); });
    Game->OnTrumpShowed.Add([&](int seat) { events.push_back(Format("indicator {0}", seat)); });
    // Two of the five messages count: seat 3 and the second Trump carry a non-zero resultCode, and
    // seat 9 does not exist.
    Receive(MessageText(MessageId::GoToDouble, R"({"pos":0})"));
    Receive(MessageText(MessageId::GoToDouble, R"({"pos":3,"resultCode":1})"));
    Receive(MessageText(MessageId::GoToDouble, R"({"pos":9})"));
    Receive(MessageText(MessageId::Trump, R"({"pos":2})"));
    Receive(MessageText(MessageId::Trump, R"({"pos":1,"resultCode":4})"));
    EXPECT_THAT(events, ElementsAre("double 0", "indicator 2"));
    EXPECT_TRUE(Game->AmIGoingDouble);
}

// Starts from a four-seat hand with the turn at seat 1. The handler is added after the deal and
// counts accepted ends, so a refusal leaves Ends at 0.
class GameEndTest : public HandCommandsTest
{
protected:
    void SetUp() override
    {
        Deal(4, 1);
        Game->OnGameEnd.Add([this] { ++Ends; });
    }

    int Ends = 0;
};

TEST_F(GameEndTest, WithoutTheSafeTheUserTakesTheSeatResultAndThePotAnimates)
{
    // No winner is named in the payload; Bot1, expected below, is the seat with the turn.
    ASSERT_TRUE(Receive(MessageText(
        MessageId::GameEnd, R"({"gamePot":360,"chipsForTARVO":1200,"hand":[[52,53,54]],"lastThrown":103,)"
                            R"("experience":{"users":[{"userPos":0,"userChips":9900,)"
                            R"("experience":{"level":2,"levelName":"Two","exp":5,"totalExp":55,"requiredExp":100}},)"
                            R"({"userPos":1,"userChips":5360}]}})")));

    const auto me = Game->GetPlayers()[0];
    EXPECT_EQ(me->Chips, 9'900);
    // 55 less the 40 the seat started with.
    EXPECT_EQ(me->GainedExperienceAmount, 15);
    EXPECT_EQ(me->Level, 2);
    EXPECT_EQ(me->PpImageUrl,
              "https://graph.test/1001/picture?width=128&height=128&fields=picture&access_token=app|token");
    EXPECT_EQ(User->Chips(), 9'900);
    ASSERT_EQ(Level->Updates.size(), 1U);
    EXPECT_EQ(Level->Updates[0].TotalExp, 55);

    // A seat whose result has no level block changes its chips alone.
    const auto winner = Game->GetPlayers()[1];
    EXPECT_EQ(winner->Chips, 5'360);
    EXPECT_EQ(winner->TotalExperience, 40);

    EXPECT_EQ(Game->GamePotData.Reward(), 1'200);
    EXPECT_TRUE(Game->GamePotData.AnimateSafeChips);
    EXPECT_EQ(Game->GamePot, 360);
    EXPECT_EQ(Game->RemainingEndGamePopUp, TimeSpan::FromSeconds(8));
    EXPECT_EQ(User->LastGameStatus, UserModel::LastGameResult::Lost);
    EXPECT_EQ(Game->LastWinnerName, "Bot1");
    ASSERT_NE(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Game->LastWinnerData->LastThrownTile, 103);
    EXPECT_EQ(Game->GameState.Value(), ActiveGameModel::State::Ending);
    EXPECT_FALSE(Game->IsGameActive);
    EXPECT_EQ(Ends, 1);
}

TEST_F(GameEndTest, AWonSafeTakesTheUsersChipsFromTheBalanceAlone)
{
    // With safeAmount present the reward is that 500 rather than chipsForTARVO, and the user's
    // chips come from balance, not from the seat's 9900.
    Receive(MessageText(MessageId::GameEnd, R"({"safeAmount":500,"chipsForTARVO":100,"balance":20000,)"
                                            R"("experience":{"users":[{"userPos":0,"userChips":9900}]}})"));
    EXPECT_EQ(Game->GamePotData.Reward(), 500);
    EXPECT_EQ(Game->GamePotData.NewGameSafeAmount, 100);
    EXPECT_FALSE(Game->GamePotData.AnimateSafeChips);
    EXPECT_EQ(User->Chips(), 20'000);
}

TEST_F(GameEndTest, AnEndWithoutABalanceLeavesTheUsersChips)
{
    Receive(MessageText(MessageId::GameEnd, R"({"gamePot":0})"));
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_EQ(Ends, 1);
}

TEST_F(GameEndTest, ASeatThatRoseALevelCountsItsGainFromTheStartOfTheHand)
{
    const auto me = Game->GetPlayers()[0];
    me->IsLevelUp = true;
    me->TotalExpBeforeLevelUp = 40;
    me->TotalExperience = 100;
    Receive(MessageText(MessageId::GameEnd,
                        R"({"experience":{"users":[{"userPos":0,"userChips":1,"experience":{"totalExp":110}}]}})"));
    // 110 - 40 = 70, measured from before the level-up; from the current total it would be 10.
    EXPECT_EQ(me->GainedExperienceAmount, 70);
}

TEST_F(GameEndTest, WithNobodyToNameTheLastResultAndWinnerStayAsTheyWere)
{
    User->LastGameStatus = UserModel::LastGameResult::Won;
    Game->LastWinnerName = "Earlier";
    // Emptying both the current and the initial seats leaves no place to find a winner's name, so
    // the earlier values must stand.
    Game->InitPlayers({});
    Game->SetInitialPlayers({});
    ASSERT_TRUE(Receive(MessageText(MessageId::GameEnd, R"({"gamePot":10,"hand":[[1,2,3]]})")));
    EXPECT_EQ(User->LastGameStatus, UserModel::LastGameResult::Won);
    EXPECT_EQ(Game->LastWinnerName, "Earlier");
    EXPECT_EQ(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Ends, 1);
}

TEST_F(GameEndTest, ARefusedClaimOnlyReportsWhy)
{
    std::vector<Constants::GameEndStatus> errors;
    Game->OnGameFinishError.Add([&](Constants::GameEndStatus status) { errors.push_back(status); });
    // The code is turned into a GameEndStatus and reported; the balance of 0 beside it must not
    // reach the user.
    Receive(MessageText(MessageId::GameEnd, R"({"resultCode":42,"balance":0})"));
    EXPECT_THAT(errors, ElementsAre(Constants::GameEndStatus::NoRunPairInHand));
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_TRUE(Game->IsGameActive);
    EXPECT_EQ(Ends, 0);
}

TEST_F(GameEndTest, ADrawnHandHasNoWinnerData)
{
    Receive(MessageText(MessageId::GameEnd, R"({"gameEndType":"DRAW","hand":[[1,2,3]]})"));
    EXPECT_EQ(Game->LastWinnerData, nullptr);
    EXPECT_EQ(Ends, 1);
}

TEST_F(HandCommandsTest, AnUnreadableMoveOrEndChangesNothing)
{
    Deal();
    Game->TileIds.push_back(50);
    const auto tiles = Game->TileIds;
    // The payloads break in different ways: text for a number, an array for a count, a missing
    // closing brace, a bad userChips nested deep, and an object for chips. The fourth has a
    // readable balance of 0 ahead of its bad field, so it shows that a message is read in full
    // before it is applied.
    for (const std::string& text :
         {MessageText(MessageId::ThrowTile, R"({"token":"fifty","pileCount":47,"nextPos":1})"),
          MessageText(MessageId::DrawTile, R"({"pileCount":[],"token":4})"),
          MessageText(MessageId::GameEnd, R"({"balance":"0")"),
          MessageText(MessageId::GameEnd, R"({"balance":0,"experience":{"users":[{"userPos":0,"userChips":"x"}]}})"),
          MessageText(MessageId::GetChips, R"({"chips":{},"tickets":0})")}) {
        SCOPED_TRACE(text);
        bool applied = true;
        const std::string lines = LoggedDuring([&] { applied = Receive(text); });
        // An unreadable payload is logged and reported as false, while a tile identifier out of
        // range, tested above, throws out of Receive.
        EXPECT_FALSE(applied);
        EXPECT_THAT(lines, HasSubstr("Message Parse Exception"));
    }
    EXPECT_EQ(Game->TileIds, tiles);
    EXPECT_EQ(Game->PileCount, 48);
    EXPECT_EQ(Game->CurrentPlayingPosition(), 0);
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_TRUE(Game->IsGameActive);
}

class ChatCommandTest : public HandCommandsTest
{};

TEST_F(ChatCommandTest, ALineNamesTheSendersSeatAndColour)
{
    Deal();
    Receive(MessageText(MessageId::ChatMessage,
                        R"({"text":"hi","senderUid":-2,"senderName":"Bot2","signedChatData":"s1"})"));
    Receive(MessageText(MessageId::ChatMessage, R"({"text":"me","senderUid":1001,"senderName":"Me"})"));
    // Id 77 has no seat, so the line is kept with position -1.
    Receive(MessageText(MessageId::ChatMessage, R"({"text":"watcher","senderUid":77,"senderName":"W"})"));
    const auto& lines = Chat->GetMessages();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].SenderPosition, 2);
    EXPECT_EQ(lines[0].Color, PlayerColor::Green);
    EXPECT_EQ(lines[0].MessageUniqueId, "s1");
    EXPECT_FALSE(lines[0].IsMine);
    EXPECT_TRUE(lines[1].IsMine);
    EXPECT_EQ(lines[2].SenderPosition, -1);
}

TEST_F(ChatCommandTest, ChatSwitchedOffDropsLinesButNotTheBarredNotice)
{
    Settings->IsChatActive = false;
    Receive(MessageText(MessageId::ChatMessage, R"({"text":"hi","senderUid":-2})"));
    // Code 7 adds nothing, but code 2 further down adds a system message even with chat off.
    Receive(MessageText(MessageId::ChatMessage, R"({"resultCode":7})"));
    EXPECT_THAT(Chat->GetMessages(), IsEmpty());
    Receive(MessageText(MessageId::ChatMessage, R"({"resultCode":2})"));
    ASSERT_EQ(Chat->GetMessages().size(), 1U);
    EXPECT_TRUE(Chat->GetMessages()[0].IsSystemMessage);
}

} // namespace
} // namespace Quadrel::Core::Testing

namespace Quadrel::Core::Testing {
namespace {

// No hand is dealt in these tests, so the seats still hold the 5000 they sat down with.
class BalanceCommandsTest : public HandlerTest
{};

TEST_F(BalanceCommandsTest, ABalanceReachesTheUsersSeatAndARefusedOneChangesNothing)
{
    SitAtTable(2);
    Receive(MessageText(MessageId::GetChips, R"({"resultCode":3})"));
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_EQ(Game->GetPlayers()[0]->Chips, 5'000);
    Receive(MessageText(MessageId::GetChips, R"({"chips":9900,"tickets":4})"));
    EXPECT_EQ(User->Chips(), 9'900);
    EXPECT_EQ(User->Tickets(), 4);
    EXPECT_EQ(Game->GetPlayers()[0]->Chips, 9'900);
    EXPECT_EQ(Game->GetPlayers()[1]->Chips, 5'000);
}

TEST_F(BalanceCommandsTest, ALevelUpMarksTheUsersSeatSoThatTheHandsGainCountsFromItsStart)
{
    SitAtTable(2);
    // The seat stood at 40. The level-up keeps that figure and raises the total to 120, so a hand
    // that then ends at 130 counts 130 - 40 = 90, not 10.
    Receive(MessageText(MessageId::LevelUp,
                        R"({"level":3,"levelName":"Three","exp":2,"totalExp":120,"requiredExp":300,"prize":50})"));
    const auto me = Game->GetPlayers()[0];
    EXPECT_TRUE(me->IsLevelUp);
    EXPECT_EQ(me->TotalExpBeforeLevelUp, 40);
    EXPECT_EQ(me->TotalExperience, 120);
    ASSERT_EQ(Level->LevelUps.size(), 1U);
    EXPECT_EQ(Level->LevelUps[0].Level, 3);
    EXPECT_FALSE(Game->GetPlayers()[1]->IsLevelUp);
}

} // namespace
} // namespace Quadrel::Core::Testing

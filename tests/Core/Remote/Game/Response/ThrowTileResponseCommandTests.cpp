/*
 * Checks how a ThrowTile answer changes the table, and that an incomplete throw or draw changes
 * nothing. The first test runs a table of cases, dealing afresh for each and writing the events
 * down as text, so their order is compared as well as their content. The second sends messages
 * with a missing or unreadable field and compares the model with its state before them.
 */
#include "Core/Remote/Game/Response/ThrowTileResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(HandCommandsTest, ADiscardMovesTheTurnAndARefusedOneRebuildsTheTable)
{
    struct Case
    {
        int Code;
        int PileCount;
        std::vector<std::string> Expected;
    };
    // Code 50 is applied like 0 but marked automatic. A pile of 0 still lets the discard through
    // but starts no further turn, and 51 raises the illegal state event alone.
    const std::vector<Case> cases{
        {0, 47, {"throw 50 1 false", "turn 1 25"}},
        {50, 47, {"throw 50 1 true", "turn 1 25"}},
        {0, 0, {"throw 50 1 false"}},
        {51, 47, {"illegal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        // Drops what the previous case left on the stacks and in the hand before dealing again.
        Game->ClearGameData();
        Deal();
        // The tile must be in the hand for its removal to show: it is gone after an applied
        // discard and still there after a refused one.
        Game->TileIds.push_back(50);
        std::vector<std::string> events;
        Game->OnThrowTile.AddForEventLifetime([&](int tile, int next, bool automatic) {
            events.push_back(Format("throw {0} {1} {2}", tile, next, automatic ? "true" : "false"));
        });
        Game->OnTurnStarted.AddForEventLifetime(
            [&](int seat, int timer) { events.push_back(Format("turn {0} {1}", seat, timer)); });
        Game->OnIllegalState.AddForEventLifetime([&] { events.push_back("illegal"); });

        Receive(MessageText(
            MessageId::ThrowTile,
            Format(R"({{"resultCode":{0},"token":50,"pileCount":{1},"nextPos":1,"timer":25}})", c.Code, c.PileCount)));

        EXPECT_EQ(events, c.Expected);
        const bool applied = c.Code != 51;
        EXPECT_EQ(Game->CurrentPlayingPosition(), applied ? 1 : 0);
        EXPECT_EQ(Game->StackTileIds()[0].size(), applied ? 1U : 0U);
        EXPECT_EQ(std::ranges::count(Game->TileIds, 50), applied ? 0 : 1);
        // The handlers hold a reference to this round's event list, so they must be gone before it
        // is destroyed at the end of the loop body.
        Game->OnThrowTile.Clear();
        Game->OnTurnStarted.Clear();
        Game->OnIllegalState.Clear();
    }
    // Played sounds add up over the cases: three discards were applied and the refused one adds
    // none.
    EXPECT_EQ(Audio->Played.size(), 3U);
}

TEST_F(HandCommandsTest, ADrawOrADiscardThatLacksWhatTheTableNeedsIsRefusedWhole)
{
    Deal();
    Game->TileIds.push_back(50);
    const int pileBefore = Game->PileCount;
    int events = 0;
    Runtime::Subscriptions scope;
    scope.Add(Game->OnPickTile, [&](bool, int, std::int64_t, bool) { ++events; });
    scope.Add(Game->OnThrowTile, [&](int, int, bool) { ++events; });
    scope.Add(Game->OnTurnStarted, [&](int, int) { ++events; });
    // The first four lack token, pileCount, nextPos and timer in turn, and the fifth shows that
    // automatic code 50 excuses no missing turn data. Of the draws, one has text as its tile id
    // and the others lack token, pileCount or from.
    for (const std::string& text : {
             MessageText(MessageId::ThrowTile, R"({"pileCount":47,"nextPos":1,"timer":25})"),
             MessageText(MessageId::ThrowTile, R"({"token":50,"nextPos":1,"timer":25})"),
             MessageText(MessageId::ThrowTile, R"({"token":50,"pileCount":47,"timer":25})"),
             MessageText(MessageId::ThrowTile, R"({"token":50,"pileCount":47,"nextPos":1})"),
             MessageText(MessageId::ThrowTile, R"({"resultCode":50,"token":50,"pileCount":47})"),
             MessageText(MessageId::DrawTile, R"({"tileId":"seven"})"),
             MessageText(MessageId::DrawTile, R"({"from":1,"pileCount":47})"),
             MessageText(MessageId::DrawTile, R"({"from":1,"token":9})"),
             MessageText(MessageId::DrawTile, R"({"pileCount":47,"token":9})"),
         }) {
        // The whole message has to be read before the model is touched. Otherwise a late failure
        // would leave a tile moved without a new turn.
        EXPECT_THROW(Receive(text), Platform::JsonException) << text;
        EXPECT_EQ(events, 0) << text;
        EXPECT_EQ(Game->CurrentPlayingPosition(), 0) << text;
        EXPECT_EQ(Game->PileCount, pileBefore) << text;
        EXPECT_TRUE(Game->StackTileIds()[0].empty()) << text;
        EXPECT_THAT(Game->TileIds, testing::ElementsAre(0, 1, 2, 50)) << text;
    }
    EXPECT_TRUE(Audio->Played.empty());
}

} // namespace
} // namespace Quadrel::Core::Testing

/*
 * Plays throws and draws in turn and checks that the pile count alone tells a draw from the pile
 * from one off the discards.
 */
#include "Core/Remote/Game/Response/DrawTileResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(HandCommandsTest, ADrawComesFromThePileOnlyWhenThePileShrank)
{
    Deal(4, 3);
    Receive(MessageText(MessageId::ThrowTile, R"({"token":25,"pileCount":48,"nextPos":0,"timer":25})"));
    ASSERT_THAT(Game->StackTileIds()[3], ElementsAre(25));

    // The same count: the tile is the previous seat's discard.
    Receive(MessageText(MessageId::DrawTile, R"({"from":0,"pileCount":48,"token":25})"));
    // The count stayed at 48, so tile 25 leaves seat 3's stack and joins the user's hand.
    EXPECT_THAT(Game->StackTileIds()[3], IsEmpty());
    EXPECT_THAT(Game->TileIds, ElementsAre(0, 1, 2, 25));
    EXPECT_TRUE(Game->AmIDraw);

    Receive(MessageText(MessageId::ThrowTile, R"({"token":25,"pileCount":48,"nextPos":1,"timer":25})"));
    std::vector<bool> fromPile;
    // Attached only now, so it records the second draw and not the first.
    Game->OnPickTile.AddForEventLifetime([&](bool pool, int, std::int64_t, bool) { fromPile.push_back(pool); });
    // The count fell from 48 to 47, so this tile came from the pile, and the user's discard stays
    // on stack 0.
    Receive(MessageText(MessageId::DrawTile, R"({"from":1,"pileCount":47,"token":-1})"));
    EXPECT_THAT(fromPile, ElementsAre(true));
    EXPECT_EQ(Game->PileCount, 47);
    EXPECT_THAT(Game->StackTileIds()[0], ElementsAre(25));
}

} // namespace
} // namespace Quadrel::Core::Testing

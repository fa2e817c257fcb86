/*
 * Sends tile ids outside the accepted range in start, throw and draw messages, and checks that
 * they are refused before the model changes. It then sets such an indicator on the model directly,
 * to show that the wild tile helper copes without the message check.
 */
#include "Core/Remote/Game/Response/TileIdChecks.h"

#include "Core/Model/Vured/VuredTileHelper.h"
#include "HandCommandsTest.h"

#include <gmock/gmock.h>
#include <limits>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(HandCommandsTest, TileIdentifiersThatNoDeckHasAreRefusedBeforeTheyReachTheTable)
{
    const auto vured = New<VuredTileHelper>(Game);
    Deal();
    // There must be a wild tile beforehand, or the later check that it is unchanged would prove
    // nothing.
    ASSERT_TRUE(vured->VuredTile());
    for (const std::string& text : {
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":2147483647,"starterPos":0,"deck":[0,1,2]})"),
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":104,"starterPos":0,"deck":[0,1,2]})"),
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":-1,"starterPos":0,"deck":[0,1,2]})"),
             MessageText(MessageId::GameStart, R"({"gameId":8,"gosterge":7,"starterPos":0,"deck":[0,1,108]})"),
             MessageText(MessageId::ThrowTile, R"({"token":2147483647,"pileCount":48,"nextPos":1,"timer":25})"),
             MessageText(MessageId::DrawTile, R"({"from":1,"pileCount":47,"token":-7})"),
         })
        EXPECT_THROW(Receive(text), Platform::JsonException) << text;
    // Both still hold the dealt values, and the refused starts carried game id 8, so the ids are
    // checked before anything is stored.
    EXPECT_EQ(Game->Trump(), 7);
    EXPECT_EQ(Game->GameId, 7);
    EXPECT_THAT(Game->TileIds, ElementsAre(0, 1, 2));
    EXPECT_EQ(vured->VuredTile()->Id(), Tile::Successor(7));

    // An indicator given to the model by other roads leaves no tile wild, and nothing overflows.
    Game->SetTrump(std::numeric_limits<int>::max());
    EXPECT_FALSE(vured->VuredTile());
    EXPECT_FALSE(Tile::IsWild(8, std::numeric_limits<int>::max()));
    // Successor throws for this value, while the two queries above just answer that nothing is
    // wild.
    EXPECT_THROW(Tile::Successor(std::numeric_limits<int>::max()), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Quadrel::Core::Testing

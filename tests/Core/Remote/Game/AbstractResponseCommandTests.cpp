/*
 * Sends malformed throw, draw, game end and chips messages to a dealt table and checks that each
 * one is refused with a logged parse exception, while tiles, pile count, turn, chips and the
 * active flag stay as they were.
 */
#include "Core/Remote/Game/AbstractResponseCommand.h"

#include "Core/Fakes/LoggedDuring.h"
#include "Core/Remote/Game/Response/HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::HasSubstr;

TEST_F(HandCommandsTest, AnUnreadableMoveOrEndChangesNothing)
{
    Deal();
    Game->TileIds.push_back(50);
    const auto tiles = Game->TileIds;
    // The faults differ: text or an array where a number belongs, an object without its closing
    // brace, and non-numeric chips deep inside the users list.
    for (const std::string& text :
         {MessageText(MessageId::ThrowTile, R"({"token":"fifty","pileCount":47,"nextPos":1})"),
          MessageText(MessageId::DrawTile, R"({"pileCount":[],"token":4})"),
          MessageText(MessageId::GameEnd, R"({"balance":"0")"),
          MessageText(MessageId::GameEnd, R"({"balance":0,"experience":{"users":[{"userPos":0,"userChips":"x"}]}})"),
          MessageText(MessageId::GetChips, R"({"chips":{},"tickets":0})")}) {
        SCOPED_TRACE(text);
        // Starts as true, so the check fails if the lambda never assigns it.
        bool applied = true;
        const std::string lines = LoggedDuring([&] { applied = Receive(text); });
        EXPECT_FALSE(applied);
        EXPECT_THAT(lines, HasSubstr("Message Parse Exception"));
    }
    EXPECT_EQ(Game->TileIds, tiles);
    EXPECT_EQ(Game->PileCount, 48);
    EXPECT_EQ(Game->CurrentPlayingPosition(), 0);
    EXPECT_EQ(User->Chips(), 10'000);
    EXPECT_TRUE(Game->IsGameActive);
}

} // namespace
} // namespace Quadrel::Core::Testing

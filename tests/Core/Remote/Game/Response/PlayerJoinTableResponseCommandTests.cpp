/*
 * Lets two players join a table of two, one onto an occupied seat and one onto a free one, and
 * compares who is announced with who is seated.
 */
#include "Core/Remote/Game/Response/PlayerJoinTableResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(TableEntryCommandsTest, APlayerTakingATakenSeatIsAnnouncedButNotSeated)
{
    SitAtTable(2);
    std::vector<std::int64_t> joined;
    Game->OnPlayerJoined.AddForEventLifetime([&](const TablePlayerPtr& player) { joined.push_back(player->UserId); });
    // Seat 1 already belongs to player -1, so -9 raises OnPlayerJoined but the seat keeps its
    // holder.
    Receive(MessageText(MessageId::PlayerJoinTable, R"({"player":{"uid":-9,"name":"X","pos":1}})"));
    Receive(MessageText(MessageId::PlayerJoinTable, R"({"player":{"uid":88,"name":"Y","pos":2}})"));
    EXPECT_THAT(joined, ElementsAre(-9, 88));
    EXPECT_EQ(Game->GetPlayerFromPosition(1)->UserId, -1);
    // The message names no picture; the address is built from the uid, 88.
    EXPECT_THAT(Game->GetPlayerFromPosition(2)->PpImageUrl,
                testing::Optional(testing::StartsWith("https://graph.test/88/")));
}

} // namespace
} // namespace Quadrel::Core::Testing

/*
 * Checks that each reply to a create-table request ends it with one status: a refusal resets the
 * prepared game, an acceptance seats the user, and an unreadable reply counts as a generic error.
 */
#include "Core/Remote/Game/Response/CreateTableResponseCommand.h"

#include "TableEntryCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(TableEntryCommandsTest, ARefusedCreateUndoesWhatTheScreenPreparedAndAnAcceptedOneSeatsTheUserAlone)
{
    std::vector<CreateTableStatus> results;
    Rooms->OnCreateTableResult().AddForEventLifetime([&](CreateTableStatus status) { results.push_back(status); });
    // These three stand for a table prepared before the reply. Each gets a value other than its
    // default, so the checks below can tell that the refusal reset it.
    Game->AmICreateTable = true;
    Game->AmITableOwner = true;
    Game->GameCost = 500;
    Receive(MessageText(MessageId::CreateTable, R"({"resultCode":6})"));
    EXPECT_FALSE(Game->AmICreateTable);
    EXPECT_FALSE(Game->AmITableOwner);
    EXPECT_EQ(Game->GameCost, 0);

    User->Username = "Me";
    // The player object holds gifts but neither id nor position, so the user's own id 1001 and
    // seat 0 have to be filled in. Both amounts are too large for 32 bits.
    ASSERT_TRUE(Receive(MessageText(MessageId::CreateTable,
                                    R"({"owner":true,"tableId":8,"maxPlayerCount":2,"gameCost":4000000000,)"
                                    R"("chipsForTARVO":3000000000,"player":{"permanentGift":4,"lastGiftId":2}})")));
    EXPECT_THAT(results, ElementsAre(CreateTableStatus::GameCostAboveMaxBet, CreateTableStatus::Success));
    EXPECT_TRUE(Game->AmITableOwner);
    EXPECT_EQ(Game->GameCost, 4'000'000'000);
    EXPECT_EQ(Game->GamePotData.Reward(), 3'000'000'000);
    ASSERT_EQ(Game->GetPlayers().size(), 1U);
    EXPECT_EQ(Game->GetPlayers()[0]->UserId, 1001);
    EXPECT_EQ(Game->GetPlayers()[0]->PermanentGift, 4);
    EXPECT_EQ(Game->MyPosition, 0);
    EXPECT_EQ(Game->CurrentTableId, 8);
}

TEST_F(TableEntryCommandsTest, AnUnreadableCreateReplyStillEndsTheRequest)
{
    std::vector<CreateTableStatus> results;
    Rooms->OnCreateTableResult().AddForEventLifetime([&](CreateTableStatus status) { results.push_back(status); });
    // The text is cut off and the id is a word. Listeners still need a result, or the request
    // would never end for them.
    Receive(MessageText(MessageId::CreateTable, R"({"tableId":"eight")"));
    EXPECT_THAT(results, ElementsAre(CreateTableStatus::GenericError));
}

} // namespace
} // namespace Quadrel::Core::Testing

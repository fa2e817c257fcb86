/*
 * Checks that a balance message updates both the user model and the user's seat, while a refused
 * one updates neither.
 */
#include "Core/Remote/Game/Response/GetChipsResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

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
    // The balance is the user's alone, so the other seat keeps its 5000.
    EXPECT_EQ(Game->GetPlayers()[1]->Chips, 5'000);
}

} // namespace
} // namespace Quadrel::Core::Testing

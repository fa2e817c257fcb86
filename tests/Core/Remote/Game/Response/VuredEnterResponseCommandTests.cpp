/*
 * Plays a run of server replies through the fixture's Receive and checks the Vured model, the
 * popups and the tracking after each one. The order matters, because the steps share one model: a
 * refusal and an empty table list must both leave it inactive before a filled list activates it,
 * and the leave then clears the tables that the enter stored.
 */
#include "Core/Remote/Game/Response/VuredEnterResponseCommand.h"

#include "VuredCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(VuredCommandsTest, EnteringTakesThePeriodsTablesOrShowsWhyNot)
{
    Receive(MessageText(MessageId::VuredEnter, R"({"resultCode":2,"tableDataList":[{"id":1,"bet":100}]})"));
    EXPECT_THAT(VuredPopups->Shown, ElementsAre("enter 2"));
    EXPECT_FALSE(Vured->IsActive);

    Receive(MessageText(MessageId::VuredEnter, R"({"commission":15,"id":4,"tableDataList":[]})"));
    EXPECT_FALSE(Vured->IsActive);
    EXPECT_EQ(Vured->Commission(), VuredModel::DefaultCommission);
    EXPECT_TRUE(Tracking->Counters.empty());

    Receive(
        MessageText(MessageId::VuredEnter,
                    R"({"commission":15,"id":4,"tableDataList":[)"
                    R"({"id":7,"bet":100,"minEntry":1000,"maxEntry":5000},{"id":8,"bet":5000000000,"minEntry":1}]})"));
    EXPECT_TRUE(Vured->IsActive);
    EXPECT_EQ(Vured->Id, "4");
    EXPECT_EQ(Vured->Commission(), 15);
    ASSERT_TRUE(Vured->VuredTables);
    // The model lists the larger entry limit first, so minEntry 1000 and maxEntry 5000 of table 7
    // appear as 5000, 1000. Table 8 sends no maxEntry, which reads as 0, and its bet needs more
    // than 32 bits.
    EXPECT_THAT(*Vured->VuredTables,
                ElementsAre(VuredTableModel{7, 100, 5000, 1000}, VuredTableModel{8, 5'000'000'000, 0, 1}));
    EXPECT_THAT(Tracking->Counters, ElementsAre("risky"));

    Receive(MessageText(MessageId::VuredLeave));
    EXPECT_FALSE(Vured->IsActive);
    EXPECT_FALSE(Vured->VuredTables);
}

} // namespace
} // namespace Quadrel::Core::Testing

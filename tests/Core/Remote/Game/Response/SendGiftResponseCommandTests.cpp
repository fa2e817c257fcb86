/*
 * Sends one gift to several receivers and checks who is shown getting it, with an absent receiver,
 * a blocked giver and a refused message.
 */
#include "Core/Remote/Game/Response/SendGiftResponseCommand.h"

#include "ProfileCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(ProfileCommandsTest, AGiftToSeveralStopsAtTheUserWhenTheGiverIsBlocked)
{
    SitAtTable(4);
    // 555 is not at the table and is skipped. No price is sent, so the giver keeps 5,000.
    Receive(MessageText(MessageId::SendGift, R"({"senderId":"-1","receivers":["-2","555","-3"],"giftId":3})"));
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, ElementsAre("-1>-2", "-1>-3"));
    EXPECT_EQ(Game->GetPlayerFromUserId("-1")->Chips, 5'000);

    GiftsSent.clear();
    Friends->UpdateBlockStatus("-1", true);
    // The walk ends at the blocked giver's gift to the user, 1001, so -2 before it is served and
    // -3 after it is not.
    Receive(MessageText(MessageId::SendGift, R"({"senderId":"-1","receivers":["-2","1001","-3"],"giftId":3})"));
    Receive(MessageText(MessageId::SendGift, R"({"error_code":1,"senderId":"-2","receivers":["-3"],"giftId":3})"));
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, ElementsAre("-1>-2"));
}

} // namespace
} // namespace Quadrel::Core::Testing

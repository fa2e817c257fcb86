/*
 * Sends Gift messages to a four-seat table and checks the price, the announcement and the
 * follow-up request. An accepted gift charges the sender's seat at once, but GiftsSent is filled
 * only after Gifts->Complete(), so tests that look for a shown gift call it first.
 */
#include "Core/Remote/Game/Response/GiftResponseCommand.h"

#include "ProfileCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(ProfileCommandsTest, AGiftByTheUserCostsTheSeatThePriceAndFetchesTheBalance)
{
    SitAtTable(4);
    Receive(MessageText(MessageId::Gift, R"({"senderUid":1001,"receiverUid":-1,"giftId":3,"giftPrice":200})"));
    // 5000 - 200 = 4800. The user's own gift also asks for the new balance; the gift between two
    // other seats, further down, does not.
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->Chips, 4'800);
    EXPECT_THAT(Requests->Take(), ElementsAre("GetChips"));
    EXPECT_THAT(GiftsSent, IsEmpty());
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, ElementsAre("1001>-1"));
    EXPECT_EQ(Game->GetPlayerFromUserId("-1")->LastGiftId, 3);

    Receive(MessageText(MessageId::Gift, R"({"senderUid":-2,"receiverUid":-3,"giftId":3,"giftPrice":100})"));
    EXPECT_EQ(Game->GetPlayerFromUserId("-2")->Chips, 4'900);
    EXPECT_THAT(Requests->Take(), IsEmpty());
}

TEST_F(ProfileCommandsTest, APermanentGiftToTheUserStaysOnTheSeatAndInTheUserModel)
{
    SitAtTable(4);
    Receive(MessageText(MessageId::Gift, R"({"senderUid":-1,"receiverUid":1001,"giftId":60,"giftPrice":100})"));
    Gifts->Complete();
    EXPECT_EQ(User->PermanentGiftId, 60);
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->PermanentGift, 60);
    EXPECT_THAT(GiftsSent, ElementsAre("-1>1001"));
}

TEST_F(ProfileCommandsTest, AGiftToNobodyAtTheTableOrFromABlockedPlayerShowsNothing)
{
    SitAtTable(4);
    Friends->UpdateBlockStatus("-1", true);
    Receive(MessageText(MessageId::Gift, R"({"senderUid":-1,"receiverUid":1001,"giftId":3,"giftPrice":100})"));
    Receive(MessageText(MessageId::Gift, R"({"senderUid":-2,"receiverUid":555,"giftId":3,"giftPrice":100})"));
    // Completing first makes the empty list mean that the gifts were dropped, not that they are
    // still waiting.
    Gifts->Complete();
    EXPECT_THAT(GiftsSent, IsEmpty());
    // Both senders still pay: 5000 - 100 = 4900.
    EXPECT_EQ(Game->GetPlayerFromUserId("-1")->Chips, 4'900);
    EXPECT_EQ(Game->GetPlayerFromUserId("-2")->Chips, 4'900);
}

TEST_F(ProfileCommandsTest, ARefusedGiftOnlyShowsTheErrorPopup)
{
    SitAtTable(4);
    Receive(MessageText(MessageId::Gift,
                        R"({"resultCode":2,"senderUid":1001,"receiverUid":-1,"giftId":3,"giftPrice":100})"));
    EXPECT_EQ(Popups->Popups.size(), 1U);
    // Refused before the charge: the seat keeps its 5000 and no balance is asked for.
    EXPECT_EQ(Game->GetPlayerFromUserId("1001")->Chips, 5'000);
    EXPECT_THAT(Requests->Take(), IsEmpty());
}

} // namespace
} // namespace Quadrel::Core::Testing

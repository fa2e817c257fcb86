/*
 * Sends room card lists with good, unknown and unreadable entries and checks which cards are left
 * and in what order. A list without usable content empties the cards.
 */
#include "Core/Remote/Game/Response/RoomCardInfoResponseCommand.h"

#include "RoomCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(RoomCommandsTest, CardsOfUnknownKindsOrUnreadableDataAreLeftOutAndTheListStillArrives)
{
    // The first card fails because kinds are matched by exact case, the third because its
    // "remaining" is text. The others are sorted by order, 2, 4, 5, so ContinuousPlay comes before
    // the promotion that was sent ahead of it.
    Receive(MessageText(MessageId::RoomCardInfo,
                        R"({"cards":[{"type":"classic_rooms","data":{"userCount":1}},)"
                        R"({"type":"CLASSIC_ROOMS","order":2,"minLevel":1,"data":{"userCount":120}},)"
                        R"({"type":"WATCH_AND_PLAY","data":{"remaining":"many"}},)"
                        R"({"type":"QUILLET_CROSSPROMO","order":5,"data":{"url":"https://store.test/q","gameId":3}},)"
                        R"({"type":"CONTINUOUS_PLAY","order":4}]})"));
    EXPECT_THAT(CardIds(), ElementsAre(RoomCardId::Classic, RoomCardId::ContinuousPlay, RoomCardId::QuilletXPromo));
    const auto* classic = dynamic_cast<const RegularRoomCard*>(Rooms->GetRoomCards()->front().get());
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic->UserCount, 120);

    for (const std::string& text :
         {MessageText(MessageId::RoomCardInfo), MessageText(MessageId::RoomCardInfo, R"({"cards":{}})")}) {
        SCOPED_TRACE(text);
        // One card is put back before each round; without it an empty list would not show that the
        // text had cleared anything.
        Receive(MessageText(MessageId::RoomCardInfo, R"({"cards":[{"type":"ZADEVI","data":{"userCount":1}}]})"));
        ASSERT_FALSE(CardIds().empty());
        Receive(text);
        EXPECT_THAT(CardIds(), IsEmpty());
    }
}

} // namespace
} // namespace Quadrel::Core::Testing

/*
 * Sends announcements of type 2 and type 5 and checks both the result of Receive and the bans
 * recorded.
 */
#include "Core/Remote/Game/Response/AnnouncementResponseCommand.h"

#include "ServiceCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(ServiceCommandsTest, OnlyABanNoticeWithAnEndIsABan)
{
    // Computed from the clock, so the end is still ahead whenever the test runs.
    const std::int64_t future = (DateTime::UtcNow() + TimeSpan::FromDays(2)).ToUnixMilliseconds();
    EXPECT_TRUE(Receive(MessageText(MessageId::Announcement, R"({"type":2,"value":"Welcome"})")));
    // With days at 0 the notice is accepted but bans nobody. The next one, with text in place of
    // the object, is refused.
    EXPECT_TRUE(Receive(MessageText(MessageId::Announcement, R"({"type":5,"value":{"status":85,"days":0}})")));
    EXPECT_FALSE(Receive(MessageText(MessageId::Announcement, R"({"type":5,"value":"banned"})")));
    EXPECT_THAT(Bans, IsEmpty());
    EXPECT_TRUE(Receive(
        MessageText(MessageId::Announcement, Format(R"({{"type":5,"value":{{"status":85,"days":{0}}}}})", future))));
    EXPECT_THAT(Bans, ElementsAre(BanType::Temporary));
}

} // namespace
} // namespace Quadrel::Core::Testing

/*
 * Checks status, statistics and announcement messages by the events they raise and the data they
 * leave in the service.
 */
#include "Core/Remote/Game/Response/VedozoUserUpdatedStatusResponseCommand.h"

#include "VedozoCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(VedozoCommandsTest, TheStatusPassesUnclaimedRewardsOnAndAnnouncesAWaitingFinalPrize)
{
    // The run is stored and announced before the rewards and the waiting prize, so their listeners
    // see status 5.
    Receive(MessageText(MessageId::VedozoUserStatus,
                        R"({"userData":{"status":5,"unclaimedRewards":[{"amount":10,"type":"C"}]}})"));
    Receive(MessageText(MessageId::VedozoUserStatus, R"({"userData":{"status":1}})"));
    // Repeats status 5 as a refusal, which must bring neither the run nor the prize back.
    Receive(MessageText(MessageId::VedozoUserStatus, R"({"resultCode":1,"userData":{"status":5}})"));
    Receive(MessageText(MessageId::VedozoAnnouncementStatistics, R"({"stats":{"jc":4}})"));
    // Must not replace the 4 stored by the message before it.
    Receive(MessageText(MessageId::VedozoAnnouncementStatistics, R"({"resultCode":1,"stats":{"jc":5}})"));
    Receive(MessageText(MessageId::VedozoStartAnnouncement, R"({"remaining":60})"));
    // The summary closes in spite of the result code.
    Receive(MessageText(MessageId::VedozoEndAnnouncement, R"({"resultCode":3,"remaining":0})"));
    EXPECT_THAT(Take(), ElementsAre("run 5", "unclaimed", "final prize waiting", "run 1", "summary open 60",
                                    "summary closed 0"));
    // Guards the dereference in the next line.
    ASSERT_TRUE(Vedozo->GetVedozoUserData()->VedozoStatistics);
    EXPECT_EQ(Vedozo->GetVedozoUserData()->VedozoStatistics->TotalJoinCount, 4);
}

} // namespace
} // namespace Quadrel::Core::Testing

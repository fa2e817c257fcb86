/*
 * Checks that a run which cannot be read is dropped as a whole, and that some refused starts are
 * kept from the lobby.
 */
#include "Core/Remote/Game/Response/VedozoStartResponseCommand.h"

#include "VedozoCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(VedozoCommandsTest, ARunThatDoesNotReadChangesNothing)
{
    // The insurance has no more than a duration, so the run is not applied, not even its status.
    Receive(MessageText(MessageId::VedozoStart,
                        R"({"userData":{"status":2,"insurance":{"duration":3},"purchasedOptions":{}}})"));
    Receive(MessageText(MessageId::VedozoStart, R"({"userData":{"status":2}})"));
    Receive(MessageText(MessageId::VedozoStart));
    // Sent as a status message, where a bare status would do; the checkpoint array makes it
    // unreadable.
    Receive(MessageText(MessageId::VedozoUserStatus, R"({"userData":{"status":2,"checkpoint":[1,2]}})"));
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Vedozo->VedozoUserStatus(), UserStatus::NotStarted);
}

TEST_F(VedozoCommandsTest, TheRunStartAnnouncesOnlyTheRefusalsTheLobbyShows)
{
    // Four of the six refusals are announced and two are swallowed. The check is on the number,
    // not on which codes.
    for (int code : {1, 2, 3, 4, 5, 6})
        Receive(MessageText(MessageId::VedozoStart, Format(R"({{"resultCode":{0}}})", code)));
    EXPECT_THAT(Take(), ElementsAre("start error", "start error", "start error", "start error"));
}

} // namespace
} // namespace Quadrel::Core::Testing

/*
 * Checks that starting, finding, cancelling and timing out a match are announced in order, and
 * that leaving closes the lobby.
 */
#include "Core/Remote/Game/Response/VedozoMatchMakeCommand.h"

#include "VedozoCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(VedozoCommandsTest, MatchMakingAndTheLobbyLeave)
{
    Receive(MessageText(MessageId::VedozoMatchMake));
    // Refused, so it adds no second "match started".
    Receive(MessageText(MessageId::VedozoMatchMake, R"({"resultCode":1})"));
    // The first player is announced as the opponent. The others are passed over, even the one
    // without a name.
    Receive(MessageText(MessageId::VedozoMatchMakeResult,
                        R"({"players":[{"uid":5,"name":"Ada"},{"uid":6,"name":"Bo"},{"uid":7}]})"));
    // Two cancellations come out of these four messages; the list does not tell which of them were
    // silent.
    Receive(MessageText(MessageId::VedozoMatchMakeResult, R"({"resultCode":2})"));
    Receive(MessageText(MessageId::VedozoMatchMakeResult, R"({"players":[]})"));
    Receive(MessageText(MessageId::VedozoMatchMakeCancel, R"({"resultCode":1})"));
    Receive(MessageText(MessageId::VedozoMatchMakeCancel));
    Receive(MessageText(MessageId::VedozoMatchMakeTimeout));
    // A result code of 9 does not keep the user in the lobby.
    Receive(MessageText(MessageId::VedozoLobbyLeave, R"({"resultCode":9})"));
    EXPECT_THAT(Take(), ElementsAre("match started", "opponent 5 Ada", "match cancelled", "match cancelled",
                                    "match timed out", "lobby closed", "leave"));
    EXPECT_EQ(Loading->Hidden, 1);
}

} // namespace
} // namespace Quadrel::Core::Testing

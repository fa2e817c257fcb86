/*
 * Checks that five kinds of decision reply share one rule: the run is applied if the reply is
 * accepted and brings one.
 */
#include "Core/Remote/Game/Response/VedozoRunDecisionCommand.h"

#include "VedozoCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(VedozoCommandsTest, RunDecisionsApplyTheRunOnlyWhenAccepted)
{
    for (int id : {MessageId::VedozoRetry, MessageId::VedozoRetryCancel, MessageId::VedozoBuyOptionsCancel,
                   MessageId::VedozoMiniPrize, MessageId::VedozoFinalPrize}) {
        // The command changes with the loop, so the JSON is written by hand.
        Receive(Format(R"({{"command":{0},"userData":{1}}})", id, AcceptedRun));
        Receive(Format(R"({{"command":{0},"resultCode":1,"userData":{1}}})", id, AcceptedRun));
        Receive(Format(R"({{"command":{0}}})", id));
    }
    // One line for each command; the refused replies and those without a run add none.
    EXPECT_THAT(Take(), ElementsAre("run 1", "run 1", "run 1", "run 1", "run 1"));
}

} // namespace
} // namespace Quadrel::Core::Testing

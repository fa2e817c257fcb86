/*
 * Sends three bonus claims and checks the calls that reach the chest, in order.
 */
#include "Core/Remote/Game/Response/DurationBonusResponseCommand.h"

#include "TimeBonusCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(TimeBonusCommandsTest, AClaimMovesOnOrCoolsDownAndWithoutANextPhaseTheChestStops)
{
    // The next phase has no waitFor, so the chest moves on. The second claim has one and cools
    // down; the third has no next phase and stops it.
    Receive(MessageText(MessageId::TimeBonus, R"({"addedChips":500,"next":{"reward":900,"remaining":600}})"));
    Receive(
        MessageText(MessageId::TimeBonus, R"({"addedChips":900,"next":{"remaining":3600,"waitFor":{"reward":100}}})"));
    Receive(MessageText(MessageId::TimeBonus, R"({"resultCode":4,"addedChips":50})"));
    EXPECT_THAT(TimeBonus->Calls, ElementsAre("claim 500 cooldown=no 600", "claim 900 cooldown=yes 3600", "stop"));
}

} // namespace
} // namespace Quadrel::Core::Testing

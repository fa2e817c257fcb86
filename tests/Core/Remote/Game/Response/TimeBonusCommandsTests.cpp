/*
 * Feeds chest claims and sign-ins to the handlers and compares what the recording TimeBonus was
 * told.
 */
#include "Core/Remote/Game/MessageId.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

class TimeBonusCommandsTest : public HandlerTest
{};

TEST_F(TimeBonusCommandsTest, AClaimMovesOnOrCoolsDownAndWithoutANextPhaseTheChestStops)
{
    // Here the next reward sits beside remaining, so the chest moves straight on to 600. In the
    // second reply the reward sits inside waitFor, which turns the cooldown on.
    Receive(MessageText(MessageId::TimeBonus, R"({"addedChips":500,"next":{"reward":900,"remaining":600}})"));
    Receive(
        MessageText(MessageId::TimeBonus, R"({"addedChips":900,"next":{"remaining":3600,"waitFor":{"reward":100}}})"));
    // There is no next phase here, and the 50 chips do not show up as a claim.
    Receive(MessageText(MessageId::TimeBonus, R"({"resultCode":4,"addedChips":50})"));
    EXPECT_THAT(TimeBonus->Calls, ElementsAre("claim 500 cooldown=no 600", "claim 900 cooldown=yes 3600", "stop"));
}

TEST_F(TimeBonusCommandsTest, TheSignInGivesTheChestItsStateWhenItHasOne)
{
    constexpr std::string_view account = R"("status":{"chips":1},"experience":{"level":1})";
    // An empty waitFor object still reads as a cooldown.
    Receive(MessageText(MessageId::Authenticate,
                        Format(R"({{{0},"durationState":{{"reward":200,"remaining":120,"waitFor":{{}},)"
                               R"("phases":[{{"reward":100,"seconds":300}},{{"reward":200,"seconds":600}}]}}}})",
                               account)));
    // Without durationState the sign-in leaves the chest alone, so Calls keeps its single entry.
    Receive(MessageText(MessageId::Authenticate, Format(R"({{{0}}})", account)));
    EXPECT_THAT(TimeBonus->Calls, ElementsAre("state phases=2 remaining=120 reward=200 cooldown=yes"));
}

} // namespace
} // namespace Quadrel::Core::Testing

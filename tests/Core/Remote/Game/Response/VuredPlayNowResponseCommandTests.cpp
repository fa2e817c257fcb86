/*
 * Runs one table of result codes through the play-now and cancel handlers, checking for each code
 * the matchmaking flag and the popups that it leaves. The cases share one model and one popup
 * recorder, so both are reset before each reply.
 */
#include "Core/Remote/Game/Response/VuredPlayNowResponseCommand.h"

#include "VuredCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(VuredCommandsTest, PlayNowAndCancelSwitchMatchmakingAndShowTheirRefusals)
{
    struct Case
    {
        int Command;
        int Code;
        bool Matchmaking;
        std::vector<std::string> Shown;
    };
    // Matchmaking is on only after a play-now with code 0; a refused cancel turns it off just as
    // an accepted one does. Code 3 shows a popup for play-now but none for cancel, and play-now's
    // code 7 is silent too.
    const std::vector<Case> cases = {
        {MessageId::VuredPlayNow, 0, true, {}},
        {MessageId::VuredPlayNow, 1, false, {"generic"}},
        {MessageId::VuredPlayNow, 2, false, {"end"}},
        {MessageId::VuredPlayNow, 3, false, {"closed"}},
        {MessageId::VuredPlayNow, 4, false, {"generic"}},
        {MessageId::VuredPlayNow, 7, false, {}},
        {MessageId::VuredCancelPlayNow, 0, false, {}},
        {MessageId::VuredCancelPlayNow, 1, false, {"generic"}},
        {MessageId::VuredCancelPlayNow, 2, false, {"end"}},
        {MessageId::VuredCancelPlayNow, 3, false, {}},
    };
    for (const Case& c : cases) {
        // Starting from the opposite value proves that the reply set the flag, even where the
        // expected value is false.
        Vured->IsMatchmaking.SetValue(!c.Matchmaking);
        VuredPopups->Shown.clear();
        ASSERT_TRUE(Receive(Format(R"({{"command":{0},"resultCode":{1}}})", c.Command, c.Code)));
        EXPECT_EQ(Vured->IsMatchmaking.Value(), c.Matchmaking) << c.Command << " code " << c.Code;
        EXPECT_EQ(VuredPopups->Shown, c.Shown) << c.Command << " code " << c.Code;
    }
}

} // namespace
} // namespace Quadrel::Core::Testing

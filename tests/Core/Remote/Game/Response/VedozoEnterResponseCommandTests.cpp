/*
 * Checks that entering the race applies the run, opens the lobby and counts the click, and that an
 * entry which is refused or incomplete does none of this.
 */
#include "Core/Remote/Game/Response/VedozoEnterResponseCommand.h"

#include "VedozoCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(VedozoCommandsTest, TheEntryAppliesTheRunBeforeTheRaceAndTracksTheJoinClick)
{
    Receive(MessageText(MessageId::VedozoEnter,
                        Format(R"({{"userData":{0},"treasure":{{"id":9,"step":7,"prizes":[]}}}})", AcceptedRun)));
    // The run comes first, so listeners of the open lobby already find it in the service.
    EXPECT_THAT(Take(), ElementsAre("run 1", "lobby open"));
    EXPECT_THAT(Tracking->Counters, ElementsAre("vedozo_race"));

    // The run is complete here; the result code alone holds it back. The next entry lacks the
    // treasure, and the last has a run with nothing but a status.
    Receive(MessageText(MessageId::VedozoEnter,
                        Format(R"({{"resultCode":1,"userData":{0},"treasure":{{}}}})", AcceptedRun)));
    Receive(MessageText(MessageId::VedozoEnter, Format(R"({{"userData":{0}}})", AcceptedRun)));
    Receive(MessageText(MessageId::VedozoEnter, R"({"userData":{"status":1},"treasure":{}})"));
    EXPECT_THAT(Take(), IsEmpty());
}

} // namespace
} // namespace Quadrel::Core::Testing

/*
 * Checks which single announcement each kind of purchase reply leads to.
 */
#include "Core/Remote/Game/Response/VedozoBuyOptionsResponseCommand.h"

#include "VedozoCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(VedozoCommandsTest, BuyingAnOptionReportsTheRunOrTheOptionOrTheRefusal)
{
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"resultCode":4,"option":"insurance"})"));
    // A reply that brings a run is announced as the run alone; no "bought insurance" follows it.
    Receive(
        MessageText(MessageId::VedozoBuyOptions, Format(R"({{"option":"insurance","userData":{0}}})", AcceptedRun)));
    // A finalPrize of 0 counts as a plain purchase, while 900 is reported as lucky and not as
    // bought as well.
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"option":"feelingLucky","finalPrize":0})"));
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"option":"feelingLucky","finalPrize":900})"));
    Receive(MessageText(MessageId::VedozoBuyOptions, R"({"option":"checkPoint"})"));
    // Without a payload nothing is announced, so six messages give five lines.
    Receive(MessageText(MessageId::VedozoBuyOptions));
    EXPECT_THAT(Take(), ElementsAre("bought failed insurance", "run 1", "bought feelingLucky", "lucky feelingLucky 900",
                                    "bought checkPoint"));
}

} // namespace
} // namespace Quadrel::Core::Testing

/*
 * Checks that Pump calls its listeners in the order they were added, stops at the first one that
 * throws, and does not pass the exception on: 1 is recorded, 3 is not.
 */
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Support/LoopTest.h"

#include <stdexcept>
#include <vector>

using namespace Corvane::Core;
using testing::ElementsAre;

namespace {

TEST(HeartBeatTest, AFailingListenerEndsTheTick)
{
    const auto heartBeat = New<ManualHeartBeat>();
    std::vector<int> order;
    heartBeat->HeartBeat().AddForEventLifetime([&] { order.push_back(1); });
    heartBeat->HeartBeat().AddForEventLifetime([] { throw std::runtime_error("tick"); });
    heartBeat->HeartBeat().AddForEventLifetime([&] { order.push_back(3); });
    EXPECT_NO_THROW(heartBeat->Pump());
    EXPECT_THAT(order, ElementsAre(1));
}

} // namespace

#include "Packages/CorvaneCore/Threading/SingleThreadDispatcher.h"
#include "Support/LoopTest.h"

#include <latch>
#include <vector>

using namespace Corvane::Core;
using testing::ElementsAre;

namespace {

using DispatcherTest = LoopTest;

TEST_F(DispatcherTest, SingleThreadDispatcherRunsInOrderAndBoundsItsQueue)
{
    const auto dispatcher = New<SingleThreadDispatcher>(3);
    std::latch gate(1);
    std::vector<int> order;
    dispatcher->Invoke([&] {
        gate.wait();
        order.push_back(1);
        // From inside one of its own actions, at once and not behind it.
        dispatcher->Invoke([&] { order.push_back(2); });
    });
    dispatcher->Invoke([&] { order.push_back(3); });
    dispatcher->Invoke([&] { order.push_back(4); });
    dispatcher->Invoke([&] { order.push_back(99); });
    gate.count_down();
    dispatcher->WaitToFinish();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));

    dispatcher->Invoke([&] { order.push_back(5); });
    dispatcher->Dispose();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
    dispatcher->Invoke([&] { order.push_back(6); });
    dispatcher->WaitToFinish();
    EXPECT_EQ(order.size(), 5U);
}

} // namespace

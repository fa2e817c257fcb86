/*
 * Exercises a dispatcher that runs its actions one after another on its own worker thread, with a
 * bounded queue and timers. The test thread reads the results after WaitToFinish or Dispose, since
 * the worker writes them without a lock.
 */
#include "Packages/CorvaneCore/Threading/SingleThreadDispatcher.h"
#include "Support/LoopTest.h"

#include <latch>
#include <thread>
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
    // Blocked on the gate, this action holds one of the 3 places. Actions 3 and 4 take the others,
    // so 99 is turned away whatever the speed of the worker.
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
    // Disposal waits for the 5 that is already queued, and later actions are ignored.
    dispatcher->Dispose();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
    dispatcher->Invoke([&] { order.push_back(6); });
    dispatcher->WaitToFinish();
    EXPECT_EQ(order.size(), 5U);
}

TEST_F(DispatcherTest, SingleThreadDispatcherTimersFireOnceOnItsWorkerUnlessCancelled)
{
    const auto dispatcher = New<SingleThreadDispatcher>();
    int fired = 0;
    std::thread::id firedOn;
    const auto timer = dispatcher->StartTimer(TimeSpan::FromSeconds(1), [&] {
        ++fired;
        firedOn = std::this_thread::get_id();
    });
    // Moves the clock and then waits along the path of a due timer. The order matters: waiting for
    // the dispatcher first could miss an action that a worker has yet to hand over.
    const auto settle = [&](double seconds) {
        AdvanceSeconds(seconds);
        // The due timer hands its action to a worker, which hands it to the dispatcher's own.
        MainLoop::Current().WaitForWorkers();
        dispatcher->WaitToFinish();
    };
    settle(0.9);
    EXPECT_EQ(fired, 0);
    settle(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_NE(firedOn, std::this_thread::get_id());
    // Two more seconds add nothing, so the timer does not repeat by itself.
    settle(2);
    EXPECT_EQ(fired, 1);

    // The restarted timer is cancelled at 0.5 of its 1 second, and the time after that must not
    // fire it.
    timer->RestartWithTime(TimeSpan::FromSeconds(1));
    settle(0.5);
    timer->Cancel();
    settle(1);
    EXPECT_EQ(fired, 1);
    dispatcher->Dispose();
}

} // namespace

/*
 * Contrasts a dispatcher that holds actions until ProcessQueue with one that runs them inside
 * Invoke. Timers and heart beats of the manual dispatcher pass through the same queue, so time
 * moving on is not enough to run their callbacks.
 */
#include "Packages/CorvaneCore/Threading/ImmediateThreadDispatcher.h"
#include "Packages/CorvaneCore/Threading/ManualThreadDispatcher.h"
#include "Support/LoopTest.h"

#include <atomic>
#include <stdexcept>
#include <vector>

using namespace Corvane::Core;
using testing::ElementsAre;

namespace {

using DispatcherTest = LoopTest;

TEST_F(DispatcherTest, ManualAndImmediateDispatchers)
{
    const auto manual = New<ManualThreadDispatcher>(false);
    std::vector<int> order;
    manual->Invoke([&] {
        order.push_back(1);
        manual->Invoke([&] { order.push_back(2); });
    });
    EXPECT_TRUE(manual->HasQueuedActions());
    EXPECT_TRUE(order.empty());
    // The action queued while the first one runs is handled in this same call.
    manual->ProcessQueue();
    EXPECT_THAT(order, ElementsAre(1, 2));

    // Created with true, the dispatcher runs work from this thread directly.
    const auto owned = New<ManualThreadDispatcher>(true);
    owned->Invoke([&] { order.push_back(3); });
    EXPECT_THAT(order, ElementsAre(1, 2, 3));

    const auto immediate = New<ImmediateThreadDispatcher>();
    // The exception stays inside Invoke, and the next action runs as usual.
    immediate->Invoke([] { throw std::runtime_error("dropped"); });
    immediate->Invoke([&] { order.push_back(4); });
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
    EXPECT_NE(immediate->GenerateHeartBeat(), immediate->GenerateHeartBeat());
}

TEST_F(DispatcherTest, PlainTimersAndHeartBeatsGoThroughTheDispatcher)
{
    const auto dispatcher = New<ManualThreadDispatcher>(false);
    std::atomic<int> fired = 0;
    const auto timer = dispatcher->StartTimer(TimeSpan::FromSeconds(1), [&] { ++fired; });
    AdvanceSeconds(1.1);
    // The timer's action reaches the queue from a worker, so the queue is complete only after this
    // wait.
    MainLoop::Current().WaitForWorkers();
    EXPECT_EQ(fired, 0);
    dispatcher->ProcessQueue();
    EXPECT_EQ(fired, 1);

    int beats = 0;
    const auto heartBeat = dispatcher->GenerateHeartBeat();
    heartBeat->HeartBeat().AddForEventLifetime([&] { ++beats; });
    Step();
    dispatcher->ProcessQueue();
    EXPECT_EQ(beats, 1);
    AdvanceSeconds(0.5);
    dispatcher->ProcessQueue();
    EXPECT_GE(beats, 5);
    EXPECT_LE(beats, 6);
}

} // namespace

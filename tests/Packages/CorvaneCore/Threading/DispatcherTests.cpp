/*
 * Compares when the different dispatchers run an action: at once, in the next frame, on a thread
 * of their own, or when the queue is processed by hand. Timers and heart beats follow the same
 * route as invoked actions, so the later cases move the clock first and then let the dispatcher
 * run. Exceptions thrown by actions or heart beat listeners must not reach the caller or hold up
 * later actions.
 */
#include "Packages/CorvaneCore/Threading/ImmediateThreadDispatcher.h"
#include "Packages/CorvaneCore/Threading/ManualThreadDispatcher.h"
#include "Packages/CorvaneCore/Threading/MockTimer.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneCore/Threading/SingleThreadDispatcher.h"
#include "Support/LoopTest.h"

#include <latch>

using namespace Corvane::Core;
using testing::ElementsAre;

namespace {

using DispatcherTest = LoopTest;

TEST_F(DispatcherTest, MainThreadWorkRunsAtOnceAndOtherWorkInTheNextFrame)
{
    const auto dispatcher = New<NovumThreadDispatcher>();
    std::vector<int> order;
    dispatcher->Invoke([&] { order.push_back(1); });
    EXPECT_THAT(order, ElementsAre(1));

    // Waiting for the worker blocks the main thread, so no frame can pass until the three actions
    // are queued.
    RunOnWorker([&] {
        dispatcher->Invoke([&] {
            order.push_back(2);
            // By now this runs on the main thread, so the inner action runs in place: 3 comes
            // before 4.
            dispatcher->Invoke([&] { order.push_back(3); });
            order.push_back(4);
        });
        dispatcher->Invoke([] { throw std::runtime_error("dropped"); });
        dispatcher->Invoke([&] { order.push_back(5); });
    }).Wait();
    int beats = 0;
    dispatcher->GenerateHeartBeat()->HeartBeat().Add([&] { ++beats; });
    EXPECT_THAT(order, ElementsAre(1));
    Step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(beats, 1);
    // Repeated calls share one heart beat here, unlike with the immediate dispatcher below.
    EXPECT_EQ(dispatcher->GenerateHeartBeat(), dispatcher->GenerateHeartBeat());
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(DispatcherTest, MainThreadTimersWaitInGameTime)
{
    const auto dispatcher = New<NovumThreadDispatcher>();
    int fired = 0;
    const auto timer = dispatcher->StartTimer(TimeSpan::FromSeconds(1), [&] { ++fired; });
    AdvanceSeconds(0.9);
    EXPECT_EQ(fired, 0);
    AdvanceSeconds(0.2);
    EXPECT_EQ(fired, 1);

    // A timer that has fired can be started again with the same action. Cancelling after half of
    // the new second leaves the count at 1.
    timer->RestartWithTime(TimeSpan::FromSeconds(1));
    AdvanceSeconds(0.5);
    timer->Cancel();
    AdvanceSeconds(1);
    EXPECT_EQ(fired, 1);

    // After disposal no timer is handed out and even work from the main thread is dropped.
    dispatcher->Dispose();
    EXPECT_EQ(dispatcher->StartTimer(TimeSpan::Zero(), [] {}), nullptr);
    dispatcher->Invoke([&] { ++fired; });
    EXPECT_EQ(fired, 1);
}

TEST_F(DispatcherTest, SingleThreadDispatcherRunsInOrderAndBoundsItsQueue)
{
    const auto dispatcher = New<SingleThreadDispatcher>(3);
    // The gate keeps the first action unfinished until the others have been offered. It counts
    // towards the limit of 3, so 3 and 4 still fit and 99 is dropped.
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
    // The list is filled on the dispatcher's thread, so it is read here after that thread has
    // finished its work.
    dispatcher->WaitToFinish();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));

    dispatcher->Invoke([&] { order.push_back(5); });
    // Disposing first runs what was already queued, hence the 5; the 6 comes too late.
    dispatcher->Dispose();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
    dispatcher->Invoke([&] { order.push_back(6); });
    dispatcher->WaitToFinish();
    EXPECT_EQ(order.size(), 5U);
}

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
    // One call is enough for the action invoked from inside the first one as well.
    manual->ProcessQueue();
    EXPECT_THAT(order, ElementsAre(1, 2));

    // With true, work invoked on this thread runs at once instead of waiting for ProcessQueue.
    const auto owned = New<ManualThreadDispatcher>(true);
    owned->Invoke([&] { order.push_back(3); });
    EXPECT_THAT(order, ElementsAre(1, 2, 3));

    const auto immediate = New<ImmediateThreadDispatcher>();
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
    // The due timer queues its action from a worker. Without this wait ProcessQueue could come too
    // early and find nothing.
    MainLoop::Current().WaitForWorkers();
    EXPECT_EQ(fired, 0);
    dispatcher->ProcessQueue();
    EXPECT_EQ(fired, 1);

    int beats = 0;
    const auto heartBeat = dispatcher->GenerateHeartBeat();
    heartBeat->HeartBeat().Add([&] { ++beats; });
    Step();
    dispatcher->ProcessQueue();
    EXPECT_EQ(beats, 1);
    AdvanceSeconds(0.5);
    dispatcher->ProcessQueue();
    // The first beat plus four or five in the half second that follows.
    EXPECT_GE(beats, 5);
    EXPECT_LE(beats, 6);
}

TEST(MockTimerTest, RunsOnEveryUpdateOnceDue)
{
    int fired = 0;
    const auto timer = New<MockTimer>(TimeSpan::FromSeconds(1), [&] { ++fired; });
    // A new timer is not running yet, so even 5 seconds do not fire it.
    timer->FakeUpdateDelay(TimeSpan::FromSeconds(5));
    EXPECT_EQ(fired, 0);
    timer->RestartWithTime(TimeSpan::FromSeconds(1));
    // Exactly 1 second is not enough; the time has to be exceeded. After that each update fires
    // again until Cancel, which gives 2 for the two updates of a millisecond.
    timer->FakeUpdateDelay(TimeSpan::FromSeconds(1));
    EXPECT_EQ(fired, 0);
    timer->FakeUpdateDelay(TimeSpan::FromMilliseconds(1));
    timer->FakeUpdateDelay(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(fired, 2);
    timer->Cancel();
    timer->FakeUpdateDelay(TimeSpan::FromSeconds(1));
    EXPECT_EQ(fired, 2);
}

TEST(HeartBeatTest, AFailingListenerEndsTheTick)
{
    const auto heartBeat = New<ManualHeartBeat>();
    std::vector<int> order;
    heartBeat->HeartBeat().Add([&] { order.push_back(1); });
    heartBeat->HeartBeat().Add([] { throw std::runtime_error("tick"); });
    // The failure before it ends the tick, so this listener is not reached, and Pump keeps the
    // exception to itself.
    heartBeat->HeartBeat().Add([&] { order.push_back(3); });
    EXPECT_NO_THROW(heartBeat->Pump());
    EXPECT_THAT(order, ElementsAre(1));
}

} // namespace

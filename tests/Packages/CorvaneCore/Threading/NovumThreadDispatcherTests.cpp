/*
 * Shows that main thread work runs inside Invoke, while work from other threads waits for the next
 * frame and keeps its order. Timers follow the loop's clock, so AdvanceSeconds decides when they
 * are due.
 */
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Support/LoopTest.h"

#include <stdexcept>
#include <vector>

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

    RunOnWorker([&] {
        dispatcher->Invoke([&] {
            order.push_back(2);
            // Already on the main thread at this point, so 3 is recorded before the outer action
            // goes on to 4.
            dispatcher->Invoke([&] { order.push_back(3); });
            order.push_back(4);
        });
        dispatcher->Invoke([] { throw std::runtime_error("dropped"); });
        dispatcher->Invoke([&] { order.push_back(5); });
    }).Wait();
    int beats = 0;
    dispatcher->GenerateHeartBeat()->HeartBeat().AddForEventLifetime([&] { ++beats; });
    EXPECT_THAT(order, ElementsAre(1));
    Step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(dispatcher->GenerateHeartBeat(), dispatcher->GenerateHeartBeat());
    // The exception dropped above is not reported to the loop either.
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

    // Restarting keeps the action and counts a full second anew; the cancel comes halfway through
    // it.
    timer->RestartWithTime(TimeSpan::FromSeconds(1));
    AdvanceSeconds(0.5);
    timer->Cancel();
    AdvanceSeconds(1);
    EXPECT_EQ(fired, 1);

    // From here on the dispatcher accepts neither timers nor actions.
    dispatcher->Dispose();
    EXPECT_EQ(dispatcher->StartTimer(TimeSpan::Zero(), [] {}), nullptr);
    dispatcher->Invoke([&] { ++fired; });
    EXPECT_EQ(fired, 1);
}

} // namespace

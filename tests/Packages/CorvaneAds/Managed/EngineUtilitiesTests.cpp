/*
 * Checks the timer and task helpers by moving the fixture's clock and frames by hand. TaskDelayer
 * runs an action after a delay, while TaskContinuationUtil logs faulted tasks and defers work to a
 * later frame. The tests look both before and after a step, because running too early is as wrong
 * as not running.
 */
#include "CompanionFixture.h"
#include "Packages/CorvaneAds/Managed/TaskContinuationUtil.h"
#include "Packages/CorvaneAds/Managed/TaskDelayer.h"

namespace Corvane::Ads::Managed {
namespace {

using EngineUtilitiesTest = CompanionTest;

TEST_F(EngineUtilitiesTest, ADelayedActionRunsOnceAfterItsDelayUnlessCancelledFirst)
{
    int fired = 0;
    const auto delayer = TaskDelayer::Start(TimeSpan::FromSeconds(1.5), [&] { ++fired; });
    // Adds 100 so that a cancelled action that ran anyway would stand out: 101 instead of 1.
    const auto cancelled = TaskDelayer::Start(TimeSpan::FromSeconds(1), [&] { fired += 100; });
    AdvanceSeconds(0.5);
    cancelled->Cancel();
    cancelled->Cancel();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(delayer->IsPending());

    // 0.5 + 1.1 = 1.6 seconds, just past the 1.5 second delay.
    AdvanceSeconds(1.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(delayer->IsPending());
    delayer->Cancel(); // after it fired: harmless
    AdvanceSeconds(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(EngineUtilitiesTest, AZeroDelayRunsLaterAndADroppedOrDisposedDelayerStillFires)
{
    int fired = 0;
    auto now = TaskDelayer::Start(TimeSpan::Zero(), [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    // The pending action does not depend on the caller keeping the returned pointer. With the
    // disposed one it brings the count from 1 to 3.
    TaskDelayer::Start(TimeSpan::FromSeconds(1), [&] { ++fired; }); // dropped at once
    auto disposed = TaskDelayer::Start(TimeSpan::FromSeconds(1), [&] { ++fired; });
    disposed->Dispose();
    disposed->Cancel(); // no longer stops it

    Step();
    EXPECT_EQ(fired, 1);
    AdvanceSeconds(1.1);
    EXPECT_EQ(fired, 3);
}

TEST_F(EngineUtilitiesTest, AnActionThatThrowsIsLoggedAsAnError)
{
    // The exception must not escape from Step; it ends up as a single error line.
    TaskDelayer::Start(TimeSpan::Zero(), [] { throw std::runtime_error("timer broke"); });
    Step();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("timer broke"), std::string::npos);
}

TEST_F(EngineUtilitiesTest, OnlyAFaultedTaskLeavesOneErrorLine)
{
    TaskCompletionSource<int> faulted;
    TaskCompletionSource<int> succeeded;
    TaskCompletionSource<int> cancelled;
    for (const auto* source : {&faulted, &succeeded, &cancelled})
        TaskContinuationUtil::AppendExceptionLogging(source->GetTask());
    faulted.SetException(std::runtime_error("no answer"));
    succeeded.SetResult(1);
    cancelled.TrySetCanceled();

    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("no answer"), std::string::npos);
}

TEST_F(EngineUtilitiesTest, ContinuationsRunOnTheMainThreadInALaterFrame)
{
    TaskCompletionSource<int> source;
    int seen = 0;
    const auto next = TaskContinuationUtil::ContinueWithOnMainThread(
        source.GetTask(), [&](const Task<int>& done) { seen = done.Result(); });
    const auto started = TaskContinuationUtil::MainThreadTask([] { return 7; });
    // The task is already complete here, but its continuation still waits for the next frame, so
    // seen stays 0 until Step.
    source.SetResult(4);
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(started.IsCompleted());
    Step();
    EXPECT_EQ(seen, 4);
    EXPECT_TRUE(next.IsSucceeded());
    EXPECT_EQ(started.Result(), 7);
}

} // namespace
} // namespace Corvane::Ads::Managed
